#ifndef WORLD_SYSTEM_H
#define WORLD_SYSTEM_H

/// A behaviour stepped by the stage. The stage never deletes a system: its creator deletes it
/// through the concrete type, hence the protected, non-virtual destructor.
class System {
public:
    /// Once per fixed physics step.
    virtual void StepPhysicsTime() = 0;
    /// Once per frame.
    virtual void StepGraphicsTime() = 0;

protected:
    ~System() = default;
};

#endif
