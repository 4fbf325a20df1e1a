// What a phone's request does once its token has been accepted: the control page, the phone
// state, and the three actions that change the settings.
#pragma once
#include "phone/phone_http.hpp"
#include "shell/app_shell.hpp"

// Every outcome is an answer: 500 "starting" before Core exists, 404 "not found" for any
// method and path but the page's and the API's, 400 with the route's sentence for a body
// that does not say what to do.
HttpResponse route_phone_request(AppShell& app, const PhoneRequest& request);

// The router that the server's threads share. The application lives until the process ends,
// so it outlives every thread that holds the router.
PhoneRouter make_phone_router(AppShell& app);
