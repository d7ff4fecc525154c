#include <gtest/gtest.h>

#include "engine/scene/camera.h"
#include "engine/scene/scene.h"
#include "engine/testing/driver.h"
#include "engine/ui/label.h"
#include "engine/ui/view.h"
#include "support/log_capture.h"

namespace {

using engine::testing::Driver;

constexpr const char* kCard = R"(
import QtQuick
import Moxian.Kit
Item {
    width: 200; height: 100
    Label { id: title; text: "卡" }
    Item { id: body; visible: false
        Item { id: inner }
    }
    Component { id: rowTemplate; Label { text: "行" } }
}
)";

struct CardView : engine::View {
    engine::Label* title = nullptr;
    engine::Node* body = nullptr;
    engine::Node* missing = nullptr;
    engine::Template rowTemplate;
    bool requireMissing = false;
    void Bind(engine::Binder& b) override {
        b.Required(title, "title");
        b.Required(body, "body");
        b.Required(rowTemplate, "rowTemplate");
        if (requireMissing) {
            b.Required(missing, "btnMissing");
        } else {
            b.Optional(missing, "btnMissing");
        }
    }
};

TEST(Templates, ViewBindsIdsAndKeepsTheirOwnActiveFlags) {
    Driver driver;
    auto* card = driver.GetScene().InstantiateSource(kCard, "card");
    ASSERT_NE(card, nullptr);
    auto& view = card->AddComponent<CardView>();
    ASSERT_TRUE(view.Bound());
    EXPECT_EQ(view.missing, nullptr);
    EXPECT_FALSE(view.body->ActiveSelf());
    // A child under a hidden parent still reports its own flag.
    auto* inner = view.body->Find("inner");
    ASSERT_NE(inner, nullptr);
    EXPECT_TRUE(inner->ActiveSelf());
    EXPECT_FALSE(inner->ActiveInHierarchy());
    view.body->SetActive(true);
    EXPECT_TRUE(inner->ActiveInHierarchy());
    auto* row = view.rowTemplate.Instantiate(*view.body);
    ASSERT_NE(row, nullptr);
    driver.Step();
    EXPECT_EQ(driver.Read(row->Name()), "行");
}

TEST(Templates, MissingRequiredIdIsALoadErrorNamingTemplateAndId) {
    Driver driver;
    testsupport::LogCapture log;
    auto* card = driver.GetScene().InstantiateSource(kCard, "card");
    ASSERT_NE(card, nullptr);
    struct Strict : CardView {
        Strict() { requireMissing = true; }
    };
    auto& strict = card->AddComponent<Strict>();
    EXPECT_FALSE(strict.Bound());
    EXPECT_TRUE(log.Contains(base::LogLevel::Error, "template 'card' has no id 'btnMissing'"));
}

TEST(Templates, MissingOrBrokenTemplateGivesNothingAndAnError) {
    Driver driver;
    testsupport::LogCapture log;
    EXPECT_EQ(driver.GetScene().Instantiate("NoSuchPanel"), nullptr);
    EXPECT_TRUE(log.Contains(base::LogLevel::Error, "NoSuchPanel"));
    EXPECT_EQ(driver.GetScene().InstantiateSource("Item { width: ", "broken"), nullptr);
    EXPECT_TRUE(log.Contains(base::LogLevel::Error, "broken"));
}

struct Counter : engine::Component {
    int value = 0;
    void CopyTo(engine::Node& copy) const override { copy.AddComponent<Counter>().value = value; }
};

TEST(Templates, CloneCopiesStateAndCopyableComponents) {
    Driver driver;
    auto* card = driver.GetScene().InstantiateSource(kCard, "card");
    ASSERT_NE(card, nullptr);
    card->SetLocalPosition({10, 20});
    card->Find("body")->SetActive(true);
    card->AddComponent<Counter>().value = 7;
    auto* copy = driver.GetScene().Clone(*card);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, card);
    EXPECT_EQ(copy->LocalPosition(), (base::Vec2{10, 20}));
    EXPECT_TRUE(copy->Find("body")->ActiveSelf());
    ASSERT_NE(copy->GetComponent<Counter>(), nullptr);
    EXPECT_EQ(copy->GetComponent<Counter>()->value, 7);
    // A node made in code copies with its children.
    auto& plain = driver.GetScene().CreateNode("plain");
    driver.GetScene().CreateNode("kid", &plain);
    auto* plainCopy = driver.GetScene().Clone(plain);
    ASSERT_NE(plainCopy->Find("kid"), nullptr);
}

TEST(Camera, ProjectsWorldPointsOntoTheUi) {
    Driver driver;
    auto& scene = driver.GetScene();
    auto& world = scene.CreateNode("world");
    world.SetSize({700, 1500});
    auto& cameraNode = scene.CreateNode("camera");
    auto& camera = cameraNode.AddComponent<engine::Camera>();
    camera.SetWorld(&world);
    const base::Vec2 before = camera.WorldToScene({0, 0});
    EXPECT_NEAR(before.x, 350, 1e-3);
    EXPECT_NEAR(before.y, 750, 1e-3);
    cameraNode.SetLocalPosition({100, 0});  // the camera moves right, the world slides left
    driver.Step();
    EXPECT_NEAR(camera.WorldToScene({0, 0}).x, 250, 1e-3);
    auto& ui = scene.CreateNode("ui");
    ui.SetSize({100, 100});
    ui.SetWorldPosition({350, 750});
    const base::Vec2 local = camera.WorldToLocal({100, 0}, ui);
    EXPECT_NEAR(local.x, 0, 1e-3);
    EXPECT_NEAR(local.y, 0, 1e-3);
    EXPECT_EQ(engine::Camera::Main(), &camera);
}

}  // namespace

#include "engine/http/http_client.h"
#include "support/loopback_server.h"
#include "support/qt_pump.h"

namespace {

TEST(SceneServices, HttpAnswersArriveInsideAStepThroughTheHostMap) {
    testsupport::LoopbackServer server;
    server.Routes().Get("/hello", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("道友好", "text/plain");
    });
    server.Start();
    engine::testing::Driver driver;
    auto& http = driver.GetScene().Http();
    ASSERT_TRUE(http.Hosts().Add("api.example.org", server.Url()));
    std::string body;
    int calls = 0;
    http.Send({.method = engine::HttpMethod::Get, .url = "https://api.example.org/hello"},
              [&](engine::HttpResponse response) {
                  ++calls;
                  body = response.body;
              });
    ASSERT_TRUE(testsupport::PumpUntil([&] {
        driver.Step();
        return calls > 0;
    }));
    EXPECT_EQ(body, "道友好");
}

}  // namespace
