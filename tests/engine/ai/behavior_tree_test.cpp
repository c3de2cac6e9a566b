/*
 * Runs small behaviour trees, written as JSON in the tests, and judges them by the order of the
 * events they send. Plant puts a root task beside a fixed pair of variables, loads the tree and
 * appends each name heard from OnEvent to one string. A test then supplies variables, events and
 * time, and compares that string with the run it expects.
 */
#include "engine/ai/behavior_tree.h"

#include "engine/storage/assets.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

class Trees : public EngineTest {
protected:
    Ref<BehaviorTree> tree;
    std::string said;

    void Plant(const std::string& root) {
        Build([=, this] {
            tree = Object::Create("Thinker").Add<BehaviorTree>();
            tree->Load(Data::Parse(R"({"variables": ["Goal", "Pause"], "root": )" + root + "}", "tree"), TaskTypes());
            tree->OnEvent.Add(*tree, [this](std::string_view name) {
                said += name;
                // Switches the tree off from within its own event, before the sequence can reach
                // its next task.
                if (name == "!") tree->SetEnabled(false);
            });
        });
    }
};

TEST_F(Trees, SelectorTakesTheFirstBranchThatSucceedsAndTheTreeRunsOnce) {
    Plant(R"({"task": "Selector", "children": [
        {"task": "Sequence", "children": [{"task": "SendEvent", "event": "a"}, {"task": "Exists", "target": "$Goal"},
                                          {"task": "SendEvent", "event": "b"}]},
        {"task": "SendEvent", "event": "c"}, {"task": "SendEvent", "event": "d"}]})");
    // Goal is unset, so Exists fails after "a" and "b" is skipped; "c" succeeds and ends the
    // Selector. Five frames leave room for a second run to show.
    Frames(5);
    EXPECT_EQ(said, "ac");
}

TEST_F(Trees, ALaterEventRestartsItsBranchWithTheNewArgument) {
    Plant(R"({"task": "WaitForEvent", "event": "Go", "argument": "$Goal", "child": {"task": "Sequence", "children": [
        {"task": "SendEvent", "event": "<"}, {"task": "Wait", "seconds": "$Pause"}, {"task": "SendEvent", "event": ">"}]}})");
    tree->SetVariable("Pause", 1.0f);
    Object& second = Object::Create("Second");
    for (Object* goal : {&Object::Create("First"), &second}) {
        tree->SendEvent("Go", goal);
        Advance(0.7f);
    }
    // At 1.4 s the second wait is only 0.7 s old; the first, had it gone on, would have added ">"
    // at 1 s.
    EXPECT_EQ(said, "<<");
    Advance(0.4f);
    EXPECT_EQ(said, "<<>");
    EXPECT_EQ(*tree->Variable<Ref<Object>>("Goal"), &second);
}

TEST_F(Trees, ATreeThatDisablesItselfStopsThereAndWakesAfresh) {
    Plant(
        R"({"task": "Sequence", "children": [{"task": "SendEvent", "event": "a"}, {"task": "WaitForEvent", "event": "Go"},
                                               {"task": "SendEvent", "event": "!"}, {"task": "SendEvent", "event": "z"}]})");
    tree->SendEvent("Go");
    Frames(3);
    tree->SetEnabled(true);
    Frames(3);
    // Enabling starts the sequence again at "a", where it waits for a new "Go" instead of going on
    // to "z".
    EXPECT_EQ(said, "a!a");
}

TEST_F(Trees, MistakesInTheFileStopTheLoad) {
    // In turn: an unknown task, an undeclared variable, a variable without its "$", and one
    // variable used both as the event's argument and as a number of seconds.
    for (const char* root : {R"({"task": "Dance"})", R"({"task": "Exists", "target": "$Nobody"})",
                             R"({"task": "Exists", "target": "Goal"})",
                             R"({"task": "WaitForEvent", "event": "Go", "argument": "$Goal",
                                 "child": {"task": "Wait", "seconds": "$Goal"}})"}) {
        EXPECT_THROW(Plant(root), LoadError) << root;
    }
}

}  // namespace
