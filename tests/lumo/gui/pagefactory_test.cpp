/*
 * Checks that each CreatePage overload hands OnCreatePage exactly one snapshot, and how the page
 * id and data are carried into it. SnapshotRecorder returns no page, so only the recorded
 * snapshots are compared.
 */
#include "lumo/gui/pagefactory.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "lumo/gui/page.h"
#include "lumo/properties.h"

namespace {

using namespace lumo::gui;

// Keeps the snapshots it is asked to build from and builds nothing.
class SnapshotRecorder : public PageFactory {
public:
    std::shared_ptr<Page> OnCreatePage(const PageSnapshot& snapshot) override {
        snapshots.push_back(snapshot);
        return nullptr;
    }

    std::vector<PageSnapshot> snapshots;
};

TEST(PageFactory, EveryOverloadBuildsFromOneSnapshot) {
    SnapshotRecorder factory;
    auto data = std::make_shared<PageData>();
    auto properties = std::make_shared<lumo::Properties>();
    int user = 0;

    // Distinct ids tell the four calls apart in the record.
    factory.CreatePage(PageSnapshot(4, data));
    factory.CreatePage(5);
    factory.CreatePage(6, data);
    factory.CreatePage(7, properties, &user);

    ASSERT_EQ(factory.snapshots.size(), 4u);
    EXPECT_EQ(factory.snapshots[0].pageId, 4u);
    EXPECT_EQ(factory.snapshots[0].pageData, data);

    // An id alone gets a fresh PageData whose properties and user data are null.
    EXPECT_EQ(factory.snapshots[1].pageId, 5u);
    ASSERT_NE(factory.snapshots[1].pageData, nullptr);
    EXPECT_NE(factory.snapshots[1].pageData, data);
    EXPECT_EQ(factory.snapshots[1].pageData->pageProperties, nullptr);
    EXPECT_EQ(factory.snapshots[1].pageData->userData, nullptr);

    EXPECT_EQ(factory.snapshots[2].pageId, 6u);
    EXPECT_EQ(factory.snapshots[2].pageData, data) << "page data is shared, never copied";

    // Properties and a user pointer are wrapped in a new PageData that keeps both pointers.
    EXPECT_EQ(factory.snapshots[3].pageId, 7u);
    ASSERT_NE(factory.snapshots[3].pageData, nullptr);
    EXPECT_EQ(factory.snapshots[3].pageData->pageProperties, properties);
    EXPECT_EQ(factory.snapshots[3].pageData->userData, &user);
}

}  // namespace
