// Program entry only: the application lives in app/, its commands in ipc/.
#include "app/run_app.hpp"
#include "ipc/dispatch.hpp"

int main() { run_app(dispatch_command); }
