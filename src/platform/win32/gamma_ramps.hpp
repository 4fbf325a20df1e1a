// The displays' gamma ramps through GDI.
#pragma once
#include "platform/gamma_ramps.hpp"

class Win32GammaRamps : public GammaRamps {
public:
    std::vector<DisplayDevice> attached() override;
    std::optional<Ramp> read(const DisplayDevice&) override;
    bool write(const DisplayDevice&, const Ramp&) override;
};
