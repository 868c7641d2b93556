/*
 * Opens an OpenAL device, for the speakers or for rendering into memory, and makes its context the
 * current one. Both ways of opening go through `start`, and the destructor undoes whatever part of
 * it succeeded.
 */
#include "engine/audio/AudioDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>

namespace engine {

struct AudioDevice::Handles {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
};

AudioDevice::AudioDevice() : handles_(std::make_unique<Handles>()) {}

// The order matters: a context must not be current when it is destroyed, and must be gone before
// its device is closed.
AudioDevice::~AudioDevice() {
    if (handles_->context) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(handles_->context);
    }
    alcCloseDevice(handles_->device);
}

std::unique_ptr<AudioDevice> AudioDevice::start(void* device, const int* attributes) {
    if (!device) return nullptr;
    std::unique_ptr<AudioDevice> opened(new AudioDevice);
    Handles& handles = *opened->handles_;
    handles.device = static_cast<ALCdevice*>(device);
    handles.context = alcCreateContext(handles.device, attributes);
    // Returning here destroys `opened`, which already owns the device and any context, so neither
    // leaks.
    if (!handles.context || !alcMakeContextCurrent(handles.context)) return nullptr;
    return opened;
}

std::unique_ptr<AudioDevice> AudioDevice::openSpeakers() {
    return start(alcOpenDevice(nullptr), nullptr);
}

std::unique_ptr<AudioDevice> AudioDevice::openLoopback(int rate) {
    // clang-format off
    const ALCint attributes[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
        ALC_FORMAT_TYPE_SOFT,     ALC_FLOAT_SOFT,
        ALC_FREQUENCY,            rate,
        0,
    };
    // clang-format on
    return start(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
}

void AudioDevice::render(std::span<float> samples) {
    // The call counts stereo frames, not floats: 1024 samples are 512 frames.
    alcRenderSamplesSOFT(handles_->device, samples.data(), static_cast<ALCsizei>(samples.size() / 2));
}

}  // namespace engine
