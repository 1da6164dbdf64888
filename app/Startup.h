// Start-up of the program: the application object and every window.
#pragma once

namespace kordax::gui {
class Application;
}

namespace kordax::app {

// Sets up Qt for the program: style, palette and fonts (PrepareLook), and the
// program's icon (SetProgramIcon). Call once, after the QApplication exists.
void PrepareQt();
void PrepareLook();
void SetProgramIcon();

// Creates every window of the program, hidden, in its fixed order; the main
// window comes first. The same in two steps: the main window, then the
// other five.
void CreateWindows(gui::Application& app);
void CreateMainWindow(gui::Application& app);
void CreateHiddenWindows(gui::Application& app);

// The program: start-up, the event loop until the main window closes, and the
// exit status.
int Main(int argc, char** argv);

}  // namespace kordax::app
