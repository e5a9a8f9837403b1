#pragma once
// The system's sounds: the beep of a wrong move.
namespace minaris {

class Sound {
public:
    virtual ~Sound() = default;
    // The desktop's own alert sound, or the terminal bell where it has none.
    virtual void beep() = 0;
};

}  // namespace minaris
