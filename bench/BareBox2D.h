#pragma once
// A bare Box2D world holding copies of another world's bodies and fixtures (types, poses,
// velocities, damping, gravity scales, mass data, shapes, friction, sensors), so a step of the
// adapter can be timed against Box2D alone on the same scene. Each copied fixture's user data
// holds its source fixture.
#include <box2d/box2d.h>

#include <map>
#include <vector>

namespace bench {

struct BareBox2D {
    b2World world;
    std::map<const b2Body*, b2Body*> copies;
    std::vector<std::pair<const b2Body*, b2Body*>> bodies;  // in the source's list order

    explicit BareBox2D(const b2World& source) : world(source.GetGravity()) {
        for (const b2Body* b = source.GetBodyList(); b; b = b->GetNext()) {
            b2BodyDef def;
            def.type = b->GetType();
            def.position = b->GetPosition();
            def.angle = b->GetAngle();
            def.linearVelocity = b->GetLinearVelocity();
            def.angularVelocity = b->GetAngularVelocity();
            def.linearDamping = b->GetLinearDamping();
            def.angularDamping = b->GetAngularDamping();
            def.gravityScale = b->GetGravityScale();
            def.fixedRotation = b->IsFixedRotation();
            def.bullet = b->IsBullet();
            def.enabled = b->IsEnabled();
            b2Body* copy = world.CreateBody(&def);
            for (const b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
                b2FixtureDef fd;
                fd.friction = f->GetFriction();
                fd.restitution = f->GetRestitution();
                fd.density = f->GetDensity();
                fd.isSensor = f->IsSensor();
                fd.filter = f->GetFilterData();
                fd.userData.pointer = reinterpret_cast<uintptr_t>(f);
                const b2Shape* s = f->GetShape();
                b2PolygonShape polygon;
                b2CircleShape circle;
                b2EdgeShape edge;
                if (s->GetType() == b2Shape::e_polygon) fd.shape = &(polygon = *static_cast<const b2PolygonShape*>(s));
                if (s->GetType() == b2Shape::e_circle) fd.shape = &(circle = *static_cast<const b2CircleShape*>(s));
                if (s->GetType() == b2Shape::e_edge) fd.shape = &(edge = *static_cast<const b2EdgeShape*>(s));
                if (fd.shape) copy->CreateFixture(&fd);
            }
            if (def.type == b2_dynamicBody) {
                b2MassData md;
                b->GetMassData(&md);
                copy->SetMassData(&md);
            }
            copies[b] = copy;
            bodies.emplace_back(b, copy);
        }
    }
    b2Body* CopyOf(const b2Body* b) const {
        auto it = copies.find(b);
        return it == copies.end() ? nullptr : it->second;
    }
    // Puts every copy where its source is now, moving as it moves (the same bodies, already copied).
    void Follow() {
        for (auto& [source, copy] : bodies) {
            if (copy->IsEnabled() != source->IsEnabled()) copy->SetEnabled(source->IsEnabled());
            if (copy->GetPosition() != source->GetPosition() || copy->GetAngle() != source->GetAngle())
                copy->SetTransform(source->GetPosition(), source->GetAngle());
            copy->SetLinearVelocity(source->GetLinearVelocity());
            copy->SetAngularVelocity(source->GetAngularVelocity());
            if (copy->IsAwake() != source->IsAwake()) copy->SetAwake(source->IsAwake());
        }
    }
    void Step(float dt = 1.0f / 60.0f, int velocityIterations = 8, int positionIterations = 3) {
        world.Step(dt, velocityIterations, positionIterations);
    }
};

}  // namespace bench
