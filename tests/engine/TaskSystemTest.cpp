/*
 * Drives a task system frame by frame and compares the order in which tasks start, end, get
 * skipped, clicked or cancelled with an expected text. Probe tasks append these events to a script
 * global, the fixture's tick handler feeds the passing time to the system, and traceAfter runs the
 * engine, then reads and empties that global. An expectation therefore covers just the time since
 * the previous read and depends on the calls before it. The fixture is also the host that the
 * system asks for actors and tells about finished animations.
 */
#include "engine/tasks/TaskSystem.h"

#include "core/ClassRegistry.h"
#include "engine/tasks/TasksAnimation.h"
#include "engine/tasks/TesselTask.h"
#include "support/EngineTest.h"

namespace cw {
namespace {

/// Writes what happens to it into the global text `trace`: "+a" for its start, "-a" for its end, and so on.
class ProbeTask : public Task {
public:
    ProbeTask() = default;
    /// For one built in C++, which has no description.
    explicit ProbeTask(std::string id) : ownId(std::move(id)) {}

protected:
    bool start() override {
        // Noted before the check, so a failing probe still shows its start: one with the id a
        // leaves +a and then xa.
        note("+");
        require(!description()["fails"].isTrue(), "probe failed");
        return true;
    }
    bool skip() override {
        note(">");
        return true;
    }
    bool click() override {
        note("*");
        // Tells the system whether the click is used up; a probe without usesClick lets it pass on
        // to the next task.
        return description()["usesClick"].isTrue();
    }
    void finish() override { note("-"); }
    void cancel() override { note("x"); }

private:
    void note(const std::string& what) {
        const std::string id = ownId.empty() ? description()["id"].toString() : ownId;
        engine().globals.set("trace", engine().globals["trace"].string() + what + id);
    }

    std::string ownId;
};

class TaskSystemTest : public EngineTest, public TaskHost {
protected:
    TaskSystemTest() {
        // Descriptions ask for a probe with class = "P", and one built in C++ reports the same
        // name through className.
        engine.classes().deriveTesselClass<ProbeTask, Task>("P");
        engine.globals.set("trace", "");
        // Tasks advance only through this handler, so nothing starts or ends until a test runs the
        // engine.
        scene().handlers.onTick = [this](double ms) { tasks.update(ms); };
    }

    GameNode* resolveSprite(std::string_view name) override { return scene().getChild(name); }
    Value resolveAnimationActor(const Value& entry, const Table&) override { return resolveSprite(entry.string()); }
    bool isStoryMode() const override { return inStory; }
    void onAnimationFinished(TasksAnimation&) override { ++animationsFinished; }

    /// What has happened since the last call.
    std::string trace() {
        std::string happened = engine.globals["trace"].string();
        engine.globals.set("trace", "");
        return happened;
    }
    std::string traceAfter(double ms) {
        run(ms);
        return trace();
    }
    TasksAnimation& play(std::string_view steps) { return tasks.createSequentialAnimation(table(steps)); }
    Task& queueProbe(std::string_view id, double ms, bool atFront = false) {
        const Table desc{{"class", "P"}, {"actor", "ann"}, {"id", id}, {"duration", ms}};
        return *(atFront ? tasks.addTaskAtFront(desc) : tasks.addTask(desc));
    }

    TaskSystem tasks{engine, *this};
    GameNode& ann = scene().add<GameNode>({{"name", "ann"}});
    bool inStory = false;
    int animationsFinished = 0;
};

TEST_F(TaskSystemTest, ListsAlternateBetweenSequenceAndTogetherByDepthAlone) {
    // The top level is a sequence, the groups in it run together, the groups in those are
    // sequences again, and so on; the sequential flag on the first group changes nothing. Disabled
    // steps, empty groups and steps with a false condition take no time and leave no trace.
    play(R"({
        {class = "P", id = "off", taskEnabled = false},
        {class = "P", id = "a", duration = 100},
        {class = "TaskGroup", sequential = true, tasks = {
            {class = "P", id = "b", duration = 100},
            {class = "TaskGroup", tasks = {
                {class = "P", id = "c", duration = 200},
                {class = "TaskGroup", tasks = {{class = "P", id = "d", duration = 100}, {class = "P", id = "e"}}},
            }},
        }},
        {class = "TaskGroup"},
        {class = "TaskGroup", tasks = {}},
        {class = "TaskGroup", taskEnabled = false, tasks = {{class = "P", id = "off"}}},
        {class = "P", id = "off", condition = "1 > 2"},
        {class = "P", id = "f", condition = "nil"},
    })");
    EXPECT_EQ(traceAfter(100), "+a");
    // b and c start together although their group says sequential, which shows that depth decides.
    EXPECT_EQ(traceAfter(100), "-a+b+c");
    EXPECT_EQ(traceAfter(100), "-b");
    // c ends after its 200 ms, and only then does the innermost group start d and e together; e
    // has no duration and ends in the same frame.
    EXPECT_EQ(traceAfter(100), "-c+d+e-e");
    // The condition "nil" does not hold a step back, unlike "1 > 2", which is false.
    EXPECT_EQ(traceAfter(frameMs), "-d+f-f");
    EXPECT_EQ(animationsFinished, 1);
    EXPECT_TRUE(tasks.animations().empty());
}

TEST_F(TaskSystemTest, NamedAnimationsTakeParametersAndFollowUps) {
    // The entry sits under the key 7, so createAnimation has to find it by its id. The words who
    // and patient are placeholders that the parameters replace.
    engine.globals.set("animationsDesc", table(R"({[7] = {id = "visit", actors = {"ann"}, tasks = {
        {class = "P", id = "who", actor = "patient", duration = 1},
    }}})"));
    EXPECT_EQ(tasks.createAnimation("nothing"), nullptr);
    EXPECT_EQ(tasks.createAnimation(""), nullptr);

    TasksAnimation* visit = tasks.createAnimation("visit", {{"who", "b"}, {"patient", ann}});
    ASSERT_NE(visit, nullptr);
    EXPECT_EQ(visit->name, "visit");
    int finishedBeforeFollowUp = 0;
    // Copies the counter at the moment of the call, so a 1 proves that the host heard of the end
    // before the follow-ups ran.
    visit->atEnd([&] { finishedBeforeFollowUp = animationsFinished; });
    visit->atEnd(table(R"({class = "P", id = "z"})"));
    EXPECT_EQ(traceAfter(50), "+b-b+z-z");
    EXPECT_EQ(finishedBeforeFollowUp, 1);
}

TEST_F(TaskSystemTest, AStepFindsAnActorThatAnEarlierStepCreates) {
    TasksAnimation& animation = tasks.newAnimation();
    Task& first = animation.add({});
    first.atEnd([&] { scene().add<GameNode>({{"name", "late"}}); });
    // No node is called late when this is described; the name can only be resolved once the step's
    // turn comes, after the handler above has added the node.
    first.atEnd(table(R"({class = "CallTask", actor = "late", func = "actor.x = 7"})"));
    run(frameMs);
    EXPECT_EQ(scene().child("late").position.x, 7);
}

TEST_F(TaskSystemTest, StepsBuiltInCTakeTheirActorsAndPlacesAsDescribedOnesDo) {
    inStory = true;
    TasksAnimation& animation = tasks.newAnimation();
    auto& first = animation.add<ProbeTask>(&ann, "a");
    first.duration = 100;
    first.also<ProbeTask>(nullptr, "b");
    first.atEnd<ProbeTask>(&ann, "c").atEnd<ProbeTask>(nullptr, "d");
    EXPECT_EQ(first.actor.get(), &ann);
    EXPECT_EQ(first.className(), "P");
    EXPECT_EQ(traceAfter(50), "+a+b-b");
    EXPECT_EQ(traceAfter(100), "-a+c-c+d-d");
    EXPECT_EQ(animationsFinished, 1);

    // Queued while a story is told, it races by with the story's steps when the player skips.
    tasks.queue<ProbeTask>(ann, "q").duration = Task::forever;
    tasks.newAnimation().add<ProbeTask>(nullptr, "s").duration = Task::forever;
    tasks.startSkipping();
    // Both tasks would last forever, yet each is started, skipped and finished within the frame,
    // the animation's step before the queued one.
    EXPECT_EQ(traceAfter(frameMs), "+s>s-s+q>q-q");
}

TEST_F(TaskSystemTest, AQueueRunsInOrderAndTheFrontIsBehindTheRunningTask) {
    queueProbe("a", 100);
    queueProbe("b", 0);
    EXPECT_EQ(traceAfter(50), "+a");
    // a is already running, so the front of the queue is the place right behind it: the order
    // becomes a, c, b.
    queueProbe("c", 0, true);
    // The running task still counts as part of the queue.
    EXPECT_EQ(tasks.tasksOf(ann).size(), 3u);
    EXPECT_EQ(traceAfter(100), "-a+c-c+b-b");
    EXPECT_FALSE(tasks.hasTasks(ann));
}

TEST_F(TaskSystemTest, AddTasksTakesOneOrAListAndLeavesOutWhatCannotBeBuilt) {
    expectFault("Unknown class 'Nonsense'");
    expectFault("there is no actor 'bob'");
    EXPECT_TRUE(tasks.addTasks({}).empty());
    EXPECT_EQ(tasks.addTasks(table(R"({class = "Task", actor = "ann"})")).size(), 1u);
    // The unknown class and the unknown actor each report a fault and are dropped. The third entry
    // names no class and is built all the same, so one task is left of three.
    EXPECT_EQ(tasks.addTasks(table(R"({{class = "Nonsense"}, {actor = "bob"}, {actor = "ann"}})")).size(), 1u);
}

TEST_F(TaskSystemTest, TasksMayCancelThemselvesAndTheirQueue) {
    TesselTask& quitter = tasks.queue<TesselTask>(ann);
    // A handle turns false once its task is gone, where the plain reference would dangle.
    const Handle<Task> handle = quitter;
    quitter.onUpdate = [&](TesselTask&, double) {
        tasks.cancelAllTasksFor(ann);
        // Runs after the cancel, inside the handler of the cancelled task, so that task has to
        // stay alive until its handler returns. The new task must not fall to the cancel either.
        queueProbe("new", 0);
        return true;
    };
    quitter.onFinish = [](TesselTask&) { ADD_FAILURE() << "a cancelled task was finished"; };
    queueProbe("dropped", 0).atEnd([] { ADD_FAILURE() << "a cancelled task ended"; });
    // The dropped task leaves no x, because cancel is called on tasks that have started and this
    // one was still waiting.
    EXPECT_EQ(traceAfter(frameMs), "+new-new");
    EXPECT_FALSE(handle);
}

TEST_F(TaskSystemTest, ADeletedActorTakesItsTasksAlongAndTheTreeGoesOn) {
    queueProbe("q", 500);
    queueProbe("never", 0);
    play(R"({{class = "P", id = "t", actor = "ann", duration = -1}, {class = "P", id = "next"}})");
    EXPECT_EQ(traceAfter(50), "+t+q");
    ann.remove();
    // The step t is cancelled and the sequence goes on to next in the same frame; q is cancelled
    // too, while never had not started and leaves no trace.
    EXPECT_EQ(traceAfter(frameMs), "xt+next-nextxq");
}

TEST_F(TaskSystemTest, AFaultEndsOnlyItsOwnStep) {
    expectFault("probe failed");
    expectFault("Not callable function in CallTask: nowhere");
    play(R"({{class = "P", id = "a", fails = true}, {class = "CallTask", func = "nowhere"}, {class = "P", id = "b"}})");
    EXPECT_EQ(traceAfter(frameMs), "+axa+b-b");
}

TEST_F(TaskSystemTest, ATaskThatKeepsQueueingItselfDoesNotHangTheFrame) {
    int calls = 0;
    // The type is spelled out because the lambda names itself in its own initializer, which auto
    // would not allow.
    Handler<void()> again = [&] {
        ++calls;
        tasks.queueCall(ann, again);
    };
    tasks.queueCall(ann, again);
    // Passes only if this returns, so the system has to limit how many queued calls it makes at a
    // time.
    run(frameMs);
    EXPECT_GT(calls, 1);
}

TEST_F(TaskSystemTest, ASkipRacesUpToWhatIsNotSkippableAndEndsWithTheAnimation) {
    inStory = true;
    play(R"({
        {class = "P", id = "a", duration = -1},
        {class = "TaskGroup", tasks = {{class = "P", id = "b", duration = 900}}},
        {class = "P", id = "c", duration = 100, skippable = false},
        {class = "P", id = "d", duration = 900},
    })");
    EXPECT_EQ(traceAfter(50), "+a");
    tasks.startSkipping();
    // a was already running and is just skipped and finished, b is started first, and c stops the
    // race because it is not skippable and plays its 100 ms.
    EXPECT_EQ(traceAfter(50), ">a-a+b>b-b+c");
    EXPECT_TRUE(tasks.isSkipping());
    // Skipping was still on while c played, so d is raced through as soon as c ends; the end of
    // the animation then switches it off.
    EXPECT_EQ(traceAfter(100), "-c+d>d-d");
    EXPECT_FALSE(tasks.isSkipping());
}

TEST_F(TaskSystemTest, TheCastOfAStoryStartsNothingFromItsQueues) {
    inStory = true;
    tasks.createSequentialAnimation(table("{{duration = 100}}"), "story", {{"lead", ann}});
    queueProbe("q", 0);
    // ann is in the cast as lead, so her queue waits although the story's only step does not use
    // her.
    EXPECT_EQ(traceAfter(50), "");
    EXPECT_EQ(traceAfter(100), "+q-q");
}

TEST_F(TaskSystemTest, AClickGoesToTheNewestAnimationFirstUntilItIsUsed) {
    queueProbe("q", 500);
    play(R"({{class = "P", id = "old", duration = 500, usesClick = true}})");
    play(R"({{class = "P", id = "new", duration = 500}})");
    // Starts the tasks and throws their trace away, so that only the clicks are compared below.
    traceAfter(frameMs);
    EXPECT_TRUE(tasks.click());
    // new hears the click first and does not use it, old does, and so the queued q never hears of
    // it.
    EXPECT_EQ(trace(), "*new*old");
}

TEST_F(TaskSystemTest, CallTaskTakesStatementsMethodsAndFunctions) {
    std::vector<Value> given;
    engine.globals.set("report", Value::function([&](Arguments arguments) {
                           given.assign(arguments.begin(), arguments.end());
                           return Value();
                       }));
    const Handle<GameNode> doomed = scene().add<GameNode>({{"name", "doomed"}});
    // The three ways to say what to call: statements that see actor and task, the name of a method
    // of the actor, and the name of a global function.
    play(R"({
        {class = "CallTask", actor = "ann", func = "actor.x = 3 actor.y = task.duration", duration = 4},
        {class = "CallTask", actor = "doomed", call = "remove"},
        {class = "CallTask", actor = "ann", func = "report", params = {1, 2}},
    })");
    run(frameMs);
    EXPECT_EQ(ann.position, (Vec2{3, 4}));
    EXPECT_FALSE(doomed);
    // The two params come after two arguments that the task itself puts in front, the first being
    // the actor.
    ASSERT_EQ(given.size(), 4u);
    EXPECT_EQ(given[0].object(), &ann);
    EXPECT_EQ(given[3].number(), 2);
}

}  // namespace
}  // namespace cw
