#pragma once

// The numbers by which the graph code reaches the chart's properties, events and methods.
// Where the property has a name of its own it is used here.
namespace chart {

enum ChartProperty : int
{
    EngineHandle = 0, // read only: the chart's handle for the engine calls
    // Style values the graph code sets to fixed values; the chart keeps and returns them.
    FixedStyle3 = 3,
    FixedStyle8 = 8,
    FixedStyle13 = 13,
    FixedStyle14 = 14,
    FixedStyle17 = 17,
    FixedStyle40 = 40,
    FixedStyle41 = 41,
    FixedStyle43 = 43,
    FixedStyle74 = 74,
    FixedStyle172 = 172,
    FixedStyle173 = 173,
    FixedStyle178 = 178,
    FixedStyle180 = 180, // indexed
    FixedStyle184 = 184,
    FixedStyle216 = 216,
    FixedStyle223 = 223,
    FixedStyle256 = 256,
    DisplaySwitch = 165,
    AnnotationTextSize = 177,
    YAxisStyle = 207,
    XAxisStyle = 209,

    MainTitle = 9,
    SubTitle = 10,
    XAxisLabel = 32,
    YAxisLabel = 33, // also read back as the y unit text
    SettingLine = 202, // the lines under the plot, one per index from 0; "|" splits the columns

    SubsetCount = 11,
    PointsPerSubset = 12,
    XValue = 128, // (subset, point), single precision
    YValue = 129, // (subset, point), single precision
    XValueDouble = 250,
    XValuesInDouble = 227, // the x values come through XValueDouble
    EmptyPointValue = 226,
    SecondEmptyPointValue = 93,
    SubsetColor = 132, // by subset, 0x00BBGGRR
    SubsetLineType = 134,

    YScaleMode = 55, // 3 the limits of 56 and 57, 0 automatic
    ManualMinY = 56,
    ManualMaxY = 57,
    XScaleMode = 58, // 3 the limits of 59 and 60, 0 automatic
    XAxisMinimum = 59,
    XAxisMaximum = 60,
    XGridManual = 79, // the x grid follows 87 and 88
    YGridManual = 80, // the y grid follows 89 and 90
    XGridMinorSpacing = 87,
    XGridMajorSpacing = 88,
    YGridMinorSpacing = 89, // reading any spacing gives the one in use
    YGridMajorSpacing = 90,

    ZoomStyle = 98, // 3 a left drag zooms in x and y, 0 it does not
    Zoomed = 99,
    ZoomMinX = 100,
    ZoomMaxX = 101,
    ZoomMinY = 102,
    ZoomMaxY = 103,
    PEactions = 108,

    ShowAnnotations = 143,
    HorzLineAnnotation = 157, // index -1 := 0 clears every horizontal line
    HorzLineAnnotationText = 158,
    HorzLineAnnotationType = 159,
    HorzLineAnnotationColor = 160,
    VertLineAnnotation = 161, // index -1 := 0 clears every vertical line
    VertLineAnnotationText = 162,
    VertLineAnnotationType = 163,
    VertLineAnnotationColor = 164,
    ShowHorzLineAnnotations = 168,
    ShowVertLineAnnotations = 169,
    GraphAnnotationY = 151,
    GraphAnnotationText = 152,
    GraphAnnotationColor = 176,
    LegendAnnotationType = 181,
    LegendAnnotationText = 182,
    LegendAnnotationColor = 183,
    RightMarginReserve = 251, // a text whose width the right margin keeps free

    GraphAnnotationX = 3001, // by name only, so the number is our own; index -1 := 0 clears them
    GraphAnnotationType = 3002, // 44 starts a polyline, 45 continues it, others with a text are notes
    // The engine's arrays behind the legend annotations (181, 182, 183), which
    // ChartControl::clearArray empties.
    LegendTypeArray = 2625,
    LegendTextArray = 2626,
    LegendColorArray = 2627,
    LastMousePixel = 2637, // read only: QPoint of the last mouse position in pixels
    Tag = 10000, // the container's text: the owning window's slot
};

// Values of YScaleMode and XScaleMode.
enum ScaleMode : int
{
    ScaleAutomatic = 0,
    ScaleFixedLimits = 3, // the manual limits
};

// The YAxisStyle of a volts scale; 0 is the plain style.
constexpr int AxisStyleVolts = 3;

// Values of PEactions.
enum ChartAction : int
{
    ActionReinitialise = 0,
    ActionRebuild = 1,
    ActionRedrawAnnotations = 3,
    ActionFullView = 20, // leaves the zoom
};

// Line types of subsets and line annotations.
enum LineType : int
{
    LineTextOnly = -1, // an annotation that shows its text and no line
    LineThin = 0,
    LineDash = 1,
    LineDot = 2,
    LineDashDot = 3,
    LineDashDotDot = 4,
    LineMediumSolid = 5,
    LineThick = 6,
    LineNormal = 9,
};

// Graph annotation types that build polylines; any other type with a text is a note.
enum GraphAnnotationKind : int
{
    GraphAnnotationNone = 0,
    GraphAnnotationLineStart = 44,
    GraphAnnotationLineContinue = 45,
};

// Legend annotation types from this value on carry a line sample of type (value - base).
constexpr int LegendLineTypeBase = 38;

// The numbers of the events that ChartWidget raises as signals.
enum ChartEvent : int
{
    EventHorizontalLinePicked = 18,
    EventVerticalLinePicked = 19,
    EventZoomCompleted = 20,
    EventMouseDown = 29,
    EventMouseMove = 30,
    EventMouseUp = 31,
};

// Buttons of the mouse-down event.
enum ChartButton : int
{
    ButtonLeft = 1,
    ButtonRight = 2,
    ButtonMiddle = 4,
};

// The empty-point value a fresh chart starts with.
constexpr double DefaultEmptyPointValue = -99999.0;

} // namespace chart
