/*
 * Compares string addresses as well as text to check that equal names share one stored string. The
 * tests follow a name from a bare table, through handles that outlive it, to the names of scene
 * objects and their copies. Two equal strings at different addresses count as a failure here.
 */
#include "engine/Scene/NameTable.h"

#include "engine/Scene/Scene.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Engine {
namespace {

TEST(NameTable, HoldersOfTheSameNameShareOneCopy) {
    NameTable table;
    const SharedName a = table.Intern("Unit");
    // Joined at run time, so the argument is a different string object from the literal above and
    // a match must come from its text.
    const SharedName b = table.Intern(std::string("Un") + "it");
    EXPECT_EQ(&a.Str(), &b.Str());
    EXPECT_EQ(a.Str(), "Unit");
    EXPECT_NE(&table.Intern("Bullet").Str(), &a.Str());
    EXPECT_EQ(table.Size(), 2u);
    EXPECT_EQ(SharedName().Str(), "");
}

TEST(NameTable, NamesNobodyHoldsAreFreedOnceTheyOutnumberTheHeldOnes) {
    NameTable table;
    const SharedName kept = table.Intern("kept");
    {
        std::vector<SharedName> gone;
        for (int i = 0; i < 200; ++i)
            gone.push_back(table.Intern("name" + std::to_string(i)));
    }
    // 201 names were interned and one is held, so a size under 100 shows that released names went
    // without a call asking for it.
    EXPECT_LT(table.Size(), 100u);
    EXPECT_EQ(kept.Str(), "kept");
    // A name let go of and asked for again is the one kept.
    const std::string* again = nullptr;
    {
        const SharedName once = table.Intern("again");
        again = &once.Str();
    }
    EXPECT_EQ(&table.Intern("again").Str(), again);
}

TEST(NameTable, ANameHeldPastItsTableOrOutsideAnyStaysReadable) {
    SharedName outlives;
    {
        NameTable table;
        outlives = table.Intern("Tower7");
    }
    EXPECT_EQ(outlives.Str(), "Tower7");
    const SharedName own("free");
    SharedName copy = own;
    EXPECT_EQ(&copy.Str(), &own.Str());
    copy.Reset();
    EXPECT_EQ(own.Str(), "free");
}

TEST(NameTable, ObjectsAndTheirCopiesShareTheirNames) {
    Scene scene;
    const ObjectHandle a = scene.Create("Unit");
    const ObjectHandle b = scene.Create("Unit");
    EXPECT_EQ(&scene.Get(a)->Name(), &scene.Get(b)->Name());
    const ObjectHandle copy = scene.Instantiate(a, {});
    EXPECT_EQ(&scene.Get(copy)->Name(), &scene.Get(a)->Name());
    // Renaming one holder must leave the shared string alone, or a would be renamed too.
    scene.Get(b)->SetName("Other");
    EXPECT_EQ(scene.Get(b)->Name(), "Other");
    EXPECT_EQ(scene.Get(a)->Name(), "Unit");
}

} // namespace
} // namespace Engine
