#pragma once

namespace kalvix {

// The system's simple default beep.
class Bip {
  public:
    virtual ~Bip() = default;
    virtual void Sonner() = 0;
};

}  // namespace kalvix
