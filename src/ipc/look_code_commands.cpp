/*
 * Neither command touches the shell or the settings: encoding returns the encoder's result as it
 * is, and decoding wraps the name and look in one object.
 */
#include "ipc/look_code_commands.hpp"

#include "base/try.hpp"
#include "color/look_code.hpp"
#include "settings/look_json.hpp"

Answer share_encode_answer(AppShell&, std::string name, Look look) { return share_encode(name, look); }

Answer share_decode_answer(AppShell&, std::string code) {
    auto decoded = TRY(share_decode(code));
    nlohmann::json named = nlohmann::json::object();
    named["name"] = std::move(decoded.name);
    named["look"] = write_look_json(decoded.look);
    return named;
}
