// Ends the process with the code, once the output is flushed. Static destructors do not
// run: worker threads may still be using what they would tear down.
#pragma once

[[noreturn]] void end_process(int code);
