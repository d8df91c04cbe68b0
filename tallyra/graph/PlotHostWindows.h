#pragma once

#include "PlotHostWindow.h"

// The nine windows that host the trace-view control, one class per trace kind so that callers
// can tell them apart by class name.

class frmE1T1Graph : public PlotHostWindow
{
    Q_OBJECT

public:
    explicit frmE1T1Graph(QWidget* parent = nullptr);
    // E1 is 112, T1 96, by the control's trace type.
    qint16 get_measurement_mode() override;
};

class frmNewPowerMeter : public PlotHostWindow
{
    Q_OBJECT

public:
    explicit frmNewPowerMeter(QWidget* parent = nullptr);

protected:
    // The icon of the kind of power meter the public trace came from, from the program's folder.
    void loadExtras() override;
};

class frmSpectroGraph : public PlotHostWindow
{
    Q_OBJECT

public:
    explicit frmSpectroGraph(QWidget* parent = nullptr);
    // One marker only: the control's first, whatever the index.
    bool set_marker_status(qint16 MarkerIndex, bool OnOff) override;
    bool Get_Marker_Status(qint16 MarkerIndex) override;
    bool Update_Toolbar() override;

protected:
    void loadExtras() override;
    // The sweep hint is the spectrogram's own: shown again each time it becomes active.
    void Form_Activate() override;

private:
    void showSweepHint();
};

class frmCSGraph : public PlotHostWindow
{
    Q_OBJECT

public:
    explicit frmCSGraph(QWidget* parent = nullptr);
};

class frmNewPECDMA : public PlotHostWindow
{
    Q_OBJECT

public:
    explicit frmNewPECDMA(QWidget* parent = nullptr);
    // Marker n is the control's marker n - 1.
    bool set_marker_status(qint16 MarkerIndex, bool OnOff) override;
    bool Get_Marker_Status(qint16 MarkerIndex) override;
    bool Update_Toolbar() override;

protected:
    void Form_Activate() override;
};

class frmEvDOGraph : public PlotHostWindow
{
    Q_OBJECT

public:
    explicit frmEvDOGraph(QWidget* parent = nullptr);
};

class frmGSMGraph : public PlotHostWindow
{
    Q_OBJECT

public:
    explicit frmGSMGraph(QWidget* parent = nullptr);
};

class frmiDenGPSGraph : public PlotHostWindow
{
    Q_OBJECT

public:
    explicit frmiDenGPSGraph(QWidget* parent = nullptr);
};

class frmiDenGraph : public PlotHostWindow
{
    Q_OBJECT

public:
    explicit frmiDenGraph(QWidget* parent = nullptr);
};
