#pragma once

#include <QMainWindow>

#include <memory>

namespace editortest {

enum class Editor
{
    Brevik,
    Ostrane,
    Waveguide,
    Pellaro
};

// The editor's frame as its user starts it, "Untitled 1" open.
std::unique_ptr<QMainWindow> started(Editor editor);

} // namespace editortest
