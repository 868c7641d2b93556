#pragma once

#include <unistd.h>

#include <utility>

namespace engine {

/// Owns an open file or socket of the system, or the -1 of a failed attempt.
class Descriptor {
public:
    explicit Descriptor(int number) : number_(number) {}
    ~Descriptor() {
        if (*this) ::close(number_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    Descriptor(Descriptor&& other) noexcept : number_(other.release()) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        if (this != &other) {
            if (*this) ::close(number_);
            number_ = other.release();
        }
        return *this;
    }

    int get() const { return number_; }
    /// Hands the descriptor to a new owner.
    int release() { return std::exchange(number_, -1); }
    explicit operator bool() const { return number_ >= 0; }

private:
    int number_;
};

}  // namespace engine
