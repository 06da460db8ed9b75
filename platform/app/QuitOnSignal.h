#pragma once

class QCoreApplication;

namespace platform {

// From now on SIGINT and SIGTERM (Ctrl+C in the terminal that started the program, a logout, a
// service manager's stop) end the application's event loop as Quit does, without questions:
// aboutToQuit is emitted, so what the program keeps on quitting is kept, and the program's
// objects close their files as they go. Call it once, before the event loop runs.
void quitOnTerminationSignals(QCoreApplication& application);

} // namespace platform
