// Puts a value back when the scope ends, however it ends.
#pragma once

namespace engine {

template <class T>
class Restorer {
public:
    explicit Restorer(T& value) : value_(value), saved_(value) {}
    ~Restorer() { value_ = saved_; }
    Restorer(const Restorer&) = delete;
    Restorer& operator=(const Restorer&) = delete;

    const T& saved() const { return saved_; }

private:
    T& value_;
    T saved_;
};

}  // namespace engine
