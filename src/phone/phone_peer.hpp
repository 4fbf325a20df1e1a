// Which peers the phone server talks to: devices on a private, loopback or link-local
// network, never the internet.
#pragma once
#include "platform/socket.hpp"

bool phone_peer_allowed(const PeerAddress& peer);
