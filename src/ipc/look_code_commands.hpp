// Looks shared as text: a name and a look to a look code, and back.
#pragma once
#include <string>

#include "ipc/answer.hpp"
#include "shell/app_shell.hpp"

// The code as a JSON string.
Answer share_encode_answer(AppShell& app, std::string name, Look look);
// {name, look}, or the decoder's sentence.
Answer share_decode_answer(AppShell& app, std::string code);
