/*
 * Opens the handbook panel on chosen tabs and checks which page shows, how the tab icons are
 * tinted and whether the content fits its page. Open shows the panel and lets it settle, Pages
 * reports page visibility, and Walk visits a page's node tree for the layout tests. Those tests
 * read geometry from the Qt Quick items behind the nodes, so a tab switch is followed by a step or
 * a layout pass before anything is measured.
 */
#include "game/ui/setting/ui_spec_book.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/render/sprite.h"
#include "settings_fixture.h"
#include "support/scene_boxes.h"

// After the game's headers: Qt's keyword macros would clash with their field names.
#include <QQuickItem>

namespace {

using Tolvo::PanelID;
using Tolvo::UISpecBook;

// Compares each channel, alpha included, with a tolerance just under 0.01. In 8-bit terms two
// steps apart (0.0078) still match, while three (0.0118) do not.
bool Near(base::Color a, base::Color b) {
    return std::abs(a.r - b.r) < 0.01f && std::abs(a.g - b.g) < 0.01f &&
           std::abs(a.b - b.b) < 0.01f && std::abs(a.a - b.a) < 0.01f;
}

// Visits a node before its children and the children in order, so the last match found is the last
// one in tree order.
void Walk(engine::Node& node, const std::function<void(engine::Node&)>& visit) {
    visit(node);
    for (const auto& child : node.Children()) {
        Walk(*child, visit);
    }
}

class Handbook : public settingstest::SettingsTest {
protected:
    UISpecBook* Open(const std::any& args) {
        manager->Show(PanelID::UISpecBook, args);
        driver->Run(0.3);
        return Book();
    }
    // Gives one flag per tab, in tab order. The book must exist, as its pointer is used unchecked.
    std::vector<bool> Pages() const {
        std::vector<bool> shown;
        for (const auto& tab : Book()->tabs) {
            shown.push_back(tab.pageRoot->ActiveSelf());
        }
        return shown;
    }
};

TEST_F(Handbook, OpensOnTheAskedTabIgnoresOneItDoesNotHaveAndTintsTheSelectedIcon) {
    auto* book = Open(UISpecBook::ShowArgs{2});
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(book->layer, Tolvo::UILayer::Popup);
    // Index 2 is used above and below, which needs three tabs.
    ASSERT_GE(book->tabs.size(), 3u);
    EXPECT_EQ(driver->Read("title"), Key("specbook_title"));
    EXPECT_EQ(driver->Read("tab2"), Key("specbook_tab_cultivation"));
    EXPECT_EQ(book->ActiveTabIndex(), 2);

    ASSERT_TRUE(driver->Tap("tab1"));
    std::vector<bool> expected(book->tabs.size(), false);
    expected[1] = true;
    EXPECT_EQ(Pages(), expected);
    EXPECT_TRUE(Near(book->tabs[1].tabButton->icon.Color(), book->tabActiveColor));
    EXPECT_TRUE(Near(book->tabs[0].tabButton->icon.Color(), book->tabInactiveColor));
    EXPECT_FALSE(Near(book->tabActiveColor, book->tabInactiveColor)) << "the scene sets both";

    book->Hide();
    // An index past the last tab is ignored, so the book comes back on tab 1, which was selected
    // before it was hidden.
    Open(UISpecBook::ShowArgs{7});
    EXPECT_EQ(Pages(), expected) << "every page as it was";
    EXPECT_EQ(book->ActiveTabIndex(), 1);
    book->SwitchTab(-1);
    EXPECT_EQ(book->ActiveTabIndex(), 1);

    book->Hide();
    // The braces make an empty std::any. Unlike a bad index, which keeps the current tab, this
    // selects tab 0.
    Open({});  // no arguments: the first tab
    EXPECT_EQ(book->ActiveTabIndex(), 0);
}

TEST_F(Handbook, EveryPageHasProseInBothLanguagesAndItsLinesFitThePage) {
    for (const auto lang : {Tolvo::Language::ZhCN, Tolvo::Language::ZhHant}) {
        // The language is set before the book opens, so its texts are checked in that language.
        text->SetLanguage(lang);
        auto* book = Open(UISpecBook::ShowArgs{0});
        for (int i = 0; i < static_cast<int>(book->tabs.size()); ++i) {
            book->SwitchTab(i);
            driver->Step();
            engine::Node& page = *book->tabs[i].pageRoot;
            const double width = page.Item()->width();
            int texts = 0;
            Walk(page, [&](engine::Node& node) {
                const QQuickItem* item = node.Item();
                // Items with a textKey property are the localized texts; other nodes, or nodes
                // without an item, are passed over.
                if (!item || !item->property("textKey").isValid()) {
                    return;
                }
                const std::string shown = item->property("text").toString().toStdString();
                EXPECT_FALSE(shown.empty()) << node.Name();
                EXPECT_EQ(shown.find("specbook_"), std::string::npos) << "a key without a text";
                // The item's right edge is mapped into page coordinates, with half a unit of slack
                // for rounding. The check after it catches a line that is wider than its own item.
                EXPECT_LE(item->mapToItem(page.Item(), {item->width(), 0}).x(), width + 0.5)
                    << shown;
                EXPECT_LE(item->property("contentWidth").toDouble(), item->width() + 0.5) << shown;
                ++texts;
            });
            // Without a minimum, a page where the walk found no texts would pass unnoticed.
            EXPECT_GE(texts, 6) << "page " << i;
        }
        book->Hide();
    }
}

// The lower edge of every page fades instead of cutting a line in half, and at the scroll's end
// the page's last control sits clear above the fade.
TEST_F(Handbook, EveryPageEndsInAFadeThatItsLastControlScrollsClearOf) {
    auto* book = Open(UISpecBook::ShowArgs{0});
    engine::Node* fade = book->GetNode().FindRecursive("pageFade");
    ASSERT_NE(fade, nullptr);
    for (int i = 0; i < static_cast<int>(book->tabs.size()); ++i) {
        book->SwitchTab(i);
        driver->GetScene().Layout();
        QQuickItem* page = book->tabs[i].pageRoot->Item();
        // The rectangle is taken relative to the page's viewport, so it still applies after the
        // content is scrolled below.
        const QRectF shade = fade->Item()->mapRectToItem(page, fade->Item()->boundingRect());
        EXPECT_NEAR(shade.bottom(), page->height(), 0.5) << "page " << i;
        EXPECT_LE(shade.left(), 0.5);
        EXPECT_GE(shade.right(), page->width() - 0.5);
        // Scrolls to the end: 1500 of content in a page 900 high gives 600. Content shorter than
        // the page would give a negative offset, which max turns into 0.
        page->setProperty(
            "contentY", std::max(0.0, page->property("contentHeight").toDouble() - page->height()));
        driver->GetScene().Layout();
        const engine::Node* last = nullptr;
        Walk(*book->tabs[i].pageRoot, [&](engine::Node& node) {
            if (node.Name().starts_with("btnTo")) {
                last = &node;
            }
        });
        ASSERT_NE(last, nullptr) << "page " << i;
        const QQuickItem* button = last->Item();
        // Qt Quick's y grows downwards, so the button's lower edge must not exceed the top of the
        // fade.
        EXPECT_LE(button->mapToItem(page, {0, button->height()}).y(), shade.top()) << "page " << i;
        page->setProperty("contentY", 0);
    }
}

}  // namespace
