/*
 * Builds the registered item types from QML text and checks that the values written there arrive
 * in the C++ handles. Create compiles a snippet and hands over the resulting object, which a test
 * then wraps in a handle to read settings or run a simulation.
 */
#include "engine/render/register.h"

#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <memory>

#include "engine/render/particle_system.h"
#include "engine/render/polyline.h"

namespace {

// Registers the types on each call, so registration has to stand being repeated. A snippet that
// fails to compile yields null and a test failure carrying QML's own message. The caller owns the
// object and must keep the engine alive longer, which declaring the engine first ensures.
std::unique_ptr<QObject> Create(QQmlEngine& engine, const QByteArray& body) {
    engine::RegisterRenderTypes();
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport Moxian.Engine 1.0\n" + body, QUrl());
    std::unique_ptr<QObject> object(component.create());
    EXPECT_NE(object, nullptr) << component.errorString().toStdString();
    return object;
}

TEST(RegisterRenderTypesTest, EveryItemIsKnownToQml) {
    QQmlEngine qml;
    for (const char* type : {"Sprite", "IrisMask", "ParticleSystem", "Polyline", "ScratchMask"}) {
        EXPECT_NE(Create(qml, QByteArray(type) + " {}"), nullptr) << type;
    }
}

TEST(RegisterRenderTypesTest, TemplatesSetListsAndColours) {
    QQmlEngine qml;
    const auto particles =
        Create(qml,
               "ParticleSystem { emissionRate: 0; bursts: [{time: 0, count: 5}]\n"
               " startColor: '#00ff00'; endColor: '#ff0000'\n"
               " sizeOverLifetime: [1, 0.5]; gravity: Qt.point(0, -10) }");
    engine::ParticleSystem system(particles.get());
    const engine::ParticleSettings s = system.Settings();
    ASSERT_EQ(s.bursts.size(), 1u);
    EXPECT_EQ(s.bursts[0].count, 5);
    // Setting endColor yields a two-entry list running from white to that colour, while startColor
    // stays a separate value and is not the list's first entry.
    ASSERT_EQ(s.colorOverLifetime.size(), 2u);
    EXPECT_EQ(s.colorOverLifetime.front(), base::Color::White());
    EXPECT_EQ(s.colorOverLifetime.back(), (base::Color{1, 0, 0, 1}));
    EXPECT_EQ(s.startColor, (base::Color{0, 1, 0, 1}));
    EXPECT_EQ(s.sizeOverLifetime, (std::vector<float>{1, 0.5f}));
    EXPECT_EQ(s.gravity, (base::Vec2{0, -10}));
    system.Play();
    system.Simulate(0.01);
    // The burst is due at time 0, so even a step of 0.01 releases all 5 particles.
    EXPECT_EQ(system.ParticleCount(), 5);

    const auto line = Create(qml, "Polyline { points: [Qt.point(1, 2), Qt.point(3, 4)] }");
    EXPECT_EQ(engine::Polyline(line.get()).PointCount(), 2);
}

}  // namespace
