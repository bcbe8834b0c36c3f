#pragma once
// The base of the program's windows of their own: opened beside the main window by the one
// rule of kit/side_window_place.h, or where the user left it; closed by Escape or Ctrl+W; any
// other key of the main window's key table does there what it does in the main window.

#include <QMargins>
#include <QPointer>
#include <QSize>
#include <QWidget>

#include <string_view>

namespace kit {

class SideWindow : public QWidget {
public:
    // The name is the window's object name and the key of its remembered place.
    SideWindow(std::string_view name, QSize wanted, QSize minimum);
    ~SideWindow() override; // remembers where it was

    // Opens the window beside `main` (nullptr: the form loaded first), or brings it to the
    // front where it is.
    void ShowBeside(QWidget* main);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void Place();
    // The frame a window manager adds is known only once the window is shown, at once or a
    // little later: placed again with room for it.
    void PlaceAgainIfFramed();

    QSize wanted_;
    QPointer<QWidget> main_;
    bool shown_ = false;
};

} // namespace kit
