// The relation manager's cascade and clear deletes, and a view read from code: positions,
// re-reads, write-back and deletes while iterating.
#include "platform/abc/view_manager.h"
#include "sample/sample_fixture.h"

namespace vx::abc::sample {
namespace {

using rtl::ERRORCODE;

// Items by project: how many each project number has.
std::map<int, int> itemsByProject() {
    std::map<int, int> out;
    auto& i = itemFile();
    data::OPEN(i, 0x42);
    data::SET(i);
    for (data::NEXT(i); ERRORCODE() == 0; data::NEXT(i)) ++out[i.rec.PRJID];
    data::CLOSE(i);
    return out;
}

void relate(RelationAction onDelete) {
    Globals& g = globals();
    g.relateProject.Init(g.accessProject);
    g.relateItem.Init(g.accessItem);
    g.relateProject.AddRelation(g.relateItem, onDelete, RelationAction::None, itemFile().key(0),
                                {{0, 0}});
}

// Reads a project by name and deletes it through the relation manager.
int deleteProject(std::string_view name) {
    Globals& g = globals();
    EXPECT_EQ(g.relateProject.Open(), Benign);
    auto& p = projectFile();
    p.rec.NAME = name;
    data::GET(p, p.key(1));
    EXPECT_EQ(ERRORCODE(), 0);
    int level = g.relateProject.Delete(false);
    g.relateProject.Close();
    return level;
}

TEST_F(SampleProgramTest, CascadeTakesTheChildrenAlongAndClearUnlinksThem) {
    struct Case {
        RelationAction action;
        std::map<int, int> items;
    };
    for (const Case& c : {Case{RelationAction::Cascade, {{3, 10}}},
                          Case{RelationAction::Clear, {{0, 2}, {3, 10}}}}) {
        // Fresh items for each case: two of project 2, ten of project 3.
        auto& i = itemFile();
        data::OPEN(i, 0x12); // EMPTY wants the file alone
        data::EMPTY(i);
        EXPECT_EQ(ERRORCODE(), 0);
        for (int n = 0; n < 12; ++n) {
            i.CLEAR();
            i.rec.PRJID = n < 2 ? 2 : 3;
            i.rec.FILE = "file" + std::to_string(n);
            data::ADD(i);
        }
        data::CLOSE(i);
        relate(c.action);
        if (c.action == RelationAction::Clear) { // Beta again after the first case's delete
            auto& p = projectFile();
            data::OPEN(p, 0x42);
            p.CLEAR();
            p.rec.ID = 2;
            p.rec.NAME = "Beta";
            data::ADD(p);
            EXPECT_EQ(ERRORCODE(), 0);
            data::CLOSE(p);
        }
        EXPECT_EQ(deleteProject("Beta"), Benign);
        EXPECT_EQ(itemsByProject(), c.items) << static_cast<int>(c.action);
        EXPECT_EQ(recordsIn(projectFile()), 2);
    }
}

TEST_F(SampleProgramTest, ClearingChildrenOfAParentWhoseLinkIsAlreadyBlankEnds) {
    // Items of project 0 already hold the cleared value: nothing to clear, and no endless loop.
    auto& p = projectFile();
    data::OPEN(p, 0x42);
    p.CLEAR();
    p.rec.ID = 0;
    p.rec.NAME = "Nobody";
    data::ADD(p);
    p.rec.ID = 0; // ADD numbered it: written back as 0
    data::PUT(p);
    ASSERT_EQ(ERRORCODE(), 0);
    data::CLOSE(p);
    auto& i = itemFile();
    data::OPEN(i, 0x42);
    i.CLEAR();
    i.rec.FILE = "orphan";
    data::ADD(i);
    data::CLOSE(i);
    relate(RelationAction::Clear);
    EXPECT_EQ(deleteProject("Nobody"), Benign);
    EXPECT_EQ(itemsByProject(), (std::map<int, int>{{0, 1}, {2, 2}, {3, 10}}));
    EXPECT_EQ(recordsIn(projectFile()), 3);
}

TEST_F(SampleProgramTest, AViewReadFromCodeRepositionsRereadsWritesBackAndDeletesAsItGoes) {
    Globals& g = globals();
    ASSERT_EQ(g.relateItem.Open(), Benign);
    ViewManager view;
    view.Init(g.relateItem);
    view.AddSortOrder(itemFile().key(0));
    auto& i = itemFile();
    // Every other item deleted while reading: each item is still read once, in key order.
    std::vector<std::string> read;
    long long third = 0;
    long long fourth = 0;
    ASSERT_EQ(view.Reset(), Benign);
    while (view.Next() == Benign) {
        read.emplace_back(i.rec.FILE.clip());
        if (read.size() == 3) third = view.Position();
        if (read.size() == 4) fourth = view.Position();
        if (read.size() % 2 == 0) {
            EXPECT_EQ(view.DeleteRecord(), Benign);
        }
    }
    EXPECT_EQ(read,
              (std::vector<std::string>{"file0", "file1", "file10", "file11", "file2", "file3",
                                        "file4", "file5", "file6", "file7", "file8", "file9"}));
    EXPECT_EQ(data::RECORDS(i), 6);

    // Back to the third row, as a browse does for its highlighted row.
    ASSERT_EQ(view.Reposition(third), Benign);
    ASSERT_EQ(view.Next(), Benign);
    EXPECT_EQ(i.rec.FILE.clip(), "file10");
    ASSERT_EQ(view.Next(), Benign);
    EXPECT_EQ(i.rec.FILE.clip(), "file2") << "file11 was deleted";

    // Re-read by position and written back.
    ASSERT_EQ(view.Reget(third), Benign);
    EXPECT_EQ(i.rec.FILE.clip(), "file10");
    i.rec.TAG = 1;
    ASSERT_EQ(view.PutRecord(), Benign);
    i.CLEAR();
    ASSERT_EQ(view.Reget(third), Benign);
    EXPECT_EQ(i.rec.TAG, 1);
    // A deleted row's position reads nothing.
    EXPECT_NE(view.Reget(fourth), Benign);
    view.Kill();
    g.relateItem.Close();
}

} // namespace
} // namespace vx::abc::sample
