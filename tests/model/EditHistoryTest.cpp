// Undo and redo of the commands that change a project: each step restores exactly the state before
// it, and the history holds what commands changed, not copies of the project.
#include <gtest/gtest.h>

#include "model/EditHistory.h"
#include "model/Project.h"
#include "support/SectionFixtures.h"

using dunmalet::EditHistory;
using dunmalet::Project;
using dunmalet::ProjectSettings;
using dunmalet::Section;

namespace {

void Fill(Project& p, int count)
{
    for (int i = 0; i < count; ++i) p.AppendSection().CopyInputsFrom(MakeSection(kTypical, i + 1));
    p.Recount();
}

std::vector<int> Numbers(const Project& p)
{
    std::vector<int> n;
    for (const auto& s : p.Sections()) n.push_back(s->number);
    return n;
}

TEST(EditHistory, EveryKindOfStepUndoesAndRedoesExactly)
{
    Project p;
    Fill(p, 3);
    EditHistory h;
    EXPECT_FALSE(h.CanUndo());

    // Append two (a paste), edit the second, delete the first, change the settings.
    p.AppendSection().CopyInputsFrom(MakeSection(kTypical, 10));
    p.AppendSection().CopyInputsFrom(MakeSection(kTypical, 11));
    p.Recount();
    h.RecordAppend(3, 2, 0, 4);
    Section before = *p.SectionAt(1);
    p.SectionAt(1)->width = 200;
    h.RecordEdit(1, before, 4, 1);
    const Section removed = *p.SectionAt(0);
    p.RemoveSection(0);
    h.RecordDelete(0, removed, 1, 0);
    const ProjectSettings oldSettings = p.settings;
    p.settings.pileSide = 40;
    h.RecordSettings(oldSettings, 0, -1);

    const std::vector<int> after = Numbers(p);
    struct Expect {
        std::vector<int> numbers;
        int width1;          // width of the section at position 1 where there is one
        double pileSide;
        int selection;
        bool settingsChanged;
        int firstChanged, changedCount;
    };
    const Expect undo[] = {
        {{2, 3, 10, 11}, 110, 30, 0, true, 0, 0},          // settings back
        {{1, 2, 3, 10, 11}, 200, 30, 1, false, 0, 1},      // the deleted one back at its place
        {{1, 2, 3, 10, 11}, 110, 30, 4, false, 1, 1},      // the edit undone
        {{1, 2, 3}, 110, 30, 0, false, 0, 0},              // the paste undone
    };
    for (const Expect& e : undo) {
        const EditHistory::Effect fx = h.Undo(p);
        EXPECT_EQ(Numbers(p), e.numbers);
        EXPECT_EQ(p.SectionAt(1)->width, e.width1);
        EXPECT_EQ(p.settings.pileSide, e.pileSide);
        EXPECT_EQ(fx.selection, e.selection);
        EXPECT_EQ(fx.settingsChanged, e.settingsChanged);
        EXPECT_EQ(fx.firstChanged, e.firstChanged);
        EXPECT_EQ(fx.changedCount, e.changedCount);
        EXPECT_EQ(p.sectionCount, static_cast<int>(e.numbers.size()));
    }
    EXPECT_FALSE(h.CanUndo());
    EXPECT_TRUE(h.CanRedo());
    EXPECT_EQ(h.Redo(p).changedCount, 2);
    EXPECT_EQ(Numbers(p), (std::vector<int>{1, 2, 3, 10, 11}));
    h.Redo(p);
    h.Redo(p);
    const EditHistory::Effect last = h.Redo(p);
    EXPECT_EQ(Numbers(p), after);
    EXPECT_EQ(p.SectionAt(0)->width, 200);
    EXPECT_EQ(p.settings.pileSide, 40);
    EXPECT_EQ(last.selection, -1);
    EXPECT_FALSE(h.CanRedo());
}

TEST(EditHistory, TheSavedStateIsKnownWhereverUndoAndRedoLead)
{
    Project p;
    Fill(p, 2);
    EditHistory h;
    EXPECT_TRUE(h.AtSavedState());
    const Section before = *p.SectionAt(0);
    h.RecordEdit(0, before, 0, 0);
    EXPECT_FALSE(h.AtSavedState());
    h.MarkSaved();
    EXPECT_TRUE(h.AtSavedState());
    h.Undo(p);
    EXPECT_FALSE(h.AtSavedState());   // the file holds the edit, the project no longer does
    h.Redo(p);
    EXPECT_TRUE(h.AtSavedState());
    h.Undo(p);
    // A new command after an undo: the saved state can never come back.
    h.RecordEdit(0, before, 0, 0);
    EXPECT_FALSE(h.CanRedo());
    h.Undo(p);
    EXPECT_FALSE(h.AtSavedState());
    h.Clear();
    EXPECT_TRUE(h.AtSavedState());
    EXPECT_FALSE(h.CanUndo());
}

// 100 steps of every kind on 10,000 sections, undone (so appended sections are held too) and not.
TEST(EditHistory, AHundredStepsOnTenThousandSectionsStayWellWithinFiftyMegabytes)
{
    Project p;
    Fill(p, 10000);
    EditHistory h;
    for (int step = 0; step < 100; ++step) {
        switch (step % 4) {
        case 0: {
            const int first = p.sectionCount;
            for (int i = 0; i < 100; ++i) p.AppendSection().CopyInputsFrom(MakeSection(kTypical, 20000 + i));
            p.Recount();
            h.RecordAppend(first, 100, -1, p.sectionCount - 1);
            break;
        }
        case 1: {
            const Section before = *p.SectionAt(step);
            p.SectionAt(step)->width = 300;
            h.RecordEdit(step, before, step, step);
            break;
        }
        case 2: {
            const Section removed = *p.SectionAt(step);
            p.RemoveSection(step);
            h.RecordDelete(step, removed, step, step);
            break;
        }
        case 3: {
            const ProjectSettings before = p.settings;
            p.settings.gammaB = 1.0;
            h.RecordSettings(before, -1, -1);
            break;
        }
        }
    }
    constexpr std::size_t kLimit = 50u << 20;
    const std::size_t done = h.MemoryBytes();
    while (h.CanUndo()) h.Undo(p);
    const std::size_t undone = h.MemoryBytes();
    EXPECT_EQ(p.sectionCount, 10000);
    std::printf("history of 100 steps on 10,000 sections: %zu bytes done, %zu bytes undone\n", done, undone);
    EXPECT_LT(done, kLimit / 100);
    EXPECT_LT(undone, kLimit);
}

}  // namespace
