// The machine the program's shell runs on: this computer's tray, browser and page host.
#pragma once
#include <memory>
#include <string>

#include "platform/environment.hpp"
#include "shell/app_shell.hpp"

// How this process was started: its arguments and its working folder.
StartRequest this_start();

// The browser comes from BRIVEL_BROWSER or is searched for, and the page host's port from
// BRIVEL_PAGE_PORT, both of `environment`; `data_folder` is the application's own folder;
// `instance` is the claim this start holds. SIGINT, SIGTERM and SIGHUP request an exit
// with code 0.
ShellMachine default_shell_machine(std::shared_ptr<Environment> environment, std::string product_name,
                                   std::string data_folder, std::unique_ptr<SingleInstance> instance);
