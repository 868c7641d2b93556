// Empty space in which only the particles and the renderer run, so that ships stay put and hold their fire.
#pragma once

#include "rules/ships/ShipInfo.h"
#include "world/particles/ParticalsManager.h"
#include "world/render/Render.h"
#include "world/ships/EmptySpaceTest.h"

class ParticlesTest : public EmptySpaceTest {
protected:
    // Marks whatever the world's start left behind and runs one step to remove it, so that counts
    // begin at zero.
    ParticlesTest() {
        for (const auto& particle : Particles().obj) particle->killMe = true;
        Run(0.1);
    }

    static void Run(double seconds, double dt = Playtest::kFrameSeconds) {
        // Half a step is taken off against rounding: ten steps of 0.1 add up to just under 1, and
        // a plain comparison would run an eleventh.
        for (double done = 0; done < seconds - dt / 2; done += dt) {
            Particles().Update(dt);
            Universe::getInstance()->RENDER->Update(dt);
        }
    }

    template <class Particle>
    static std::vector<Particle*> Live() {
        std::vector<Particle*> found;
        for (const auto& object : Particles().obj) {
            // The cast gives null for other kinds of particle, and IsAlive filters those out along
            // with the dying.
            if (auto* particle = object.as<Particle>(); IsAlive(particle)) found.push_back(particle);
        }
        return found;
    }

    // Adds the shield to the hull, so damage shows whichever of them takes it.
    static double Health(const Ship& ship) { return ship.info->Hull() + ship.info->Shield(); }
    static void SetQuality(int quality) { Game::save_settings->_settings.graphics_particles = quality; }
};
