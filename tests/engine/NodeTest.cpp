/*
 * Exercises the node tree in a running scene: child order, lookup, life-cycle hooks, coordinate
 * spaces, and steps and actions. Probe nodes write their hooks and destruction to a shared list,
 * which lets tests compare the exact order of events. Several tests remove or free nodes from
 * inside a hook, step or action, while the tree is being walked. The fixture shows a root node
 * first, so a child added to it starts running at once.
 */
#include "engine/scene/Node.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Layer.h"
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using sk::Node;
using sk::RefPtr;
using sk::Vec2;

// A node that reports its life-cycle hooks and can run a callback from one.
class Probe : public Node {
public:
    // The id and list are set only after init, so a probe must come from here: the hooks and the
    // destructor write through events_ without a null check.
    static RefPtr<Probe> create(std::string id, std::vector<std::string>* events)
    {
        auto p = sk::createWithInit<Probe>();
        p->id_ = std::move(id);
        p->events_ = events;
        return p;
    }
    // Recorded before the base hook runs the children's.
    void onEnter() override
    {
        events_->push_back(id_ + ":enter");
        Node::onEnter();
    }
    void onEnterTransitionDidFinish() override
    {
        events_->push_back(id_ + ":finish");
        Node::onEnterTransitionDidFinish();
    }
    // The base hook runs first so that the children's exits are recorded before this node's. The
    // callback comes last because it may remove this node from its parent.
    void onExit() override
    {
        Node::onExit();
        events_->push_back(id_ + ":exit");
        if (onExitHook) onExitHook();
    }
    // Writes to the list even while the node is being freed, so the list must outlive the last
    // reference to the probe.
    ~Probe() override { events_->push_back(id_ + ":destroyed"); }

    std::function<void()> onExitHook;

private:
    std::string id_;
    std::vector<std::string>* events_ = nullptr;
};

// Returns the tags in the order the parent keeps its children, which is what the sorting tests
// compare.
std::vector<int> tagsOf(const Node& parent)
{
    std::vector<int> tags;
    for (const auto& child : parent.getChildren())
        tags.push_back(child->getTag());
    return tags;
}

void expectNear(Vec2 actual, Vec2 expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

class NodeTest : public testing::Test {
protected:
    std::vector<std::string> events; // outlives every probe
    GameHarness harness;
    // Members are built in declaration order, so the harness this uses must stay declared above
    // it. Destruction runs the other way, and events goes last.
    RefPtr<Node> root = [this] {
        auto layer = Node::create();
        harness.show(layer);
        return layer;
    }();
};

TEST_F(NodeTest, ChildrenSortByZAndKeepArrivalOrderForEqualZ)
{
    // (z, tag) in the order added; equal z keeps the order added.
    const std::vector<std::pair<int, int>> added
        = { { 0, 1 }, { -1, 2 }, { 0, 3 }, { 5, 4 }, { -1, 5 }, { 0, 6 } };
    for (auto [z, tag] : added)
        root->addChild(Node::create(), z, tag);
    // The two at z -1 come first, then the three at z 0, then tag 4 at z 5, each group in arrival
    // order.
    EXPECT_EQ(tagsOf(*root), (std::vector<int> { 2, 5, 1, 3, 6, 4 }));

    // Reordering to an existing z puts the child after its new equals.
    root->getChildByTag(1)->setZOrder(0);
    // Tag 1 has just moved behind 3 and 6; tag 4 now goes from the end to just after 2 and 5, its
    // new equals at z -1.
    root->reorderChild(root->getChildByTag(4), -1);
    EXPECT_EQ(tagsOf(*root), (std::vector<int> { 2, 5, 4, 3, 6, 1 }));
}

TEST_F(NodeTest, LookupByTagAndNameFindsFirstDirectChild)
{
    auto a = Node::create();
    a->setName("twin");
    auto b = Node::create();
    b->setName("twin");
    root->addChild(a, 1, 7);
    root->addChild(b, 0, 7);
    // Both children match, but b has the lower z and so sorts ahead of a, although it was added
    // later.
    EXPECT_EQ(root->getChildByTag(7), b.get());
    EXPECT_EQ(root->getChildByName("twin"), b.get());
    EXPECT_EQ(root->getChildByName("missing"), nullptr);
    auto grandchild = Node::create();
    grandchild->setName("deep");
    a->addChild(grandchild);
    EXPECT_EQ(root->getChildByName("deep"), nullptr);
    // The harness searches the whole tree, unlike getChildByName, which stops at direct children.
    EXPECT_EQ(harness.findByName("deep"), grandchild.get());
}

TEST_F(NodeTest, HooksRunParentFirstOnEnterAndChildrenFirstOnExit)
{
    auto parent = Probe::create("p", &events);
    parent->addChild(Probe::create("c", &events));
    EXPECT_FALSE(parent->isRunning());

    root->addChild(parent);
    EXPECT_TRUE(parent->isRunning());
    EXPECT_TRUE(parent->getChildren()[0]->isRunning());
    // The enter pass covers the whole subtree before the finish pass begins.
    EXPECT_EQ(events, (std::vector<std::string> { "p:enter", "c:enter", "p:finish", "c:finish" }));

    events.clear();
    parent->removeFromParent();
    EXPECT_EQ(events, (std::vector<std::string> { "c:exit", "p:exit" }));
    EXPECT_FALSE(parent->isRunning());
}

TEST_F(NodeTest, RemovingSiblingsAndSelfFromHooksIsSafe)
{
    auto a = Probe::create("a", &events);
    auto b = Probe::create("b", &events);
    auto c = Probe::create("c", &events);
    root->addChild(a);
    root->addChild(b);
    root->addChild(c);
    // While the root leaves, a removes b (not yet left) and c removes itself.
    Node* bRaw = b.get();
    // The hooks hold raw pointers: a counted reference to c inside its own hook would be a cycle
    // that keeps c alive, and one to b would hide whether removal frees it.
    a->onExitHook = [this, bRaw] { root->removeChild(bRaw); };
    Node* cRaw = c.get();
    c->onExitHook = [cRaw] { cRaw->removeFromParent(); };
    // Drops the test's own references, so that removal from the tree can destroy b and c. The
    // reference to a is kept.
    b = nullptr;
    c = nullptr;

    events.clear();
    harness.director().replaceScene(sk::Scene::create());
    harness.runFrames(1);
    // Exactly one exit each: a node removed while its parent is leaving must neither miss its exit
    // nor get a second one.
    EXPECT_EQ(std::count(events.begin(), events.end(), "b:exit"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "c:exit"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "b:destroyed"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "c:destroyed"), 1);
    // Only a is left, as nothing removed it; the fixture still holds the root after the scene is
    // gone.
    EXPECT_EQ(tagsOf(*root).size(), 1u);
}

TEST_F(NodeTest, StepsAndActionsRemovingNodesDuringTheFrameAreSafe)
{
    std::vector<RefPtr<Node>> kept;
    for (int i = 0; i < 4; ++i) {
        auto n = Node::create();
        root->addChild(n, 0, i);
    }
    // Node 0's step removes nodes 1 and 0 itself; node 2's action removes node 3 then itself.
    Node* n0 = root->getChildByTag(0);
    n0->schedule(
        [this, n0](float) {
            root->removeChildByTag(1);
            n0->removeFromParent();
        },
        "sweep");
    // RemoveSelf cleans the node up, which stops the rest of its sequence.
    int afterRemoval = 0;
    // The first call removes a sibling, the second removes the node running the sequence, so the
    // counter in the third must stay at 0.
    root->getChildByTag(2)->runAction(
        sk::Sequence::create({ sk::CallFunc::create([this] { root->removeChildByTag(3); }),
            sk::RemoveSelf::create(), sk::CallFunc::create([&] { ++afterRemoval; }) }));
    harness.runFrames(2);
    EXPECT_EQ(root->getChildrenCount(), 0u);
    EXPECT_EQ(afterRemoval, 0);
}

TEST_F(NodeTest, StepsAndActionsOwningTheLastReferenceToANodeFreeItSafely)
{
    // Freeing a step or an action frees the node it holds; that node's destructor
    // unschedules its own steps and actions while the owner's lists are changing.
    std::vector<std::string> events;
    auto holder = Node::create();
    root->addChild(holder);
    int ticks = 0;
    holder->schedule([&ticks](float) { ++ticks; }, "tick");
    {
        RefPtr<Probe> held = Probe::create("held", &events);
        // The probe never joins the tree, so this step does not run, but it still has to be
        // unscheduled when the probe is destroyed.
        held->schedule([](float) {}, "own");
        holder->schedule([held](float) {}, "holdsNode");
        // After this block the captured copies are what keep the probe alive: one in the step, one
        // in the action.
        holder->runAction(sk::CallFunc::create([held] {}));
    }
    harness.runFrames(1);
    holder->unschedule("holdsNode");
    holder->stopAllActions();
    EXPECT_EQ(std::count(events.begin(), events.end(), "held:destroyed"), 1);
    harness.runFrames(2);
    // One frame before the removal and two after it: the neighbouring step loses no tick.
    EXPECT_EQ(ticks, 3);
}

TEST_F(NodeTest, WorldAndNodeSpaceRoundTrip)
{
    struct Case {
        Vec2 position, anchor;
        float scaleX, scaleY, rotation;
        bool ignoreAnchor;
    };
    // Covers uneven scale, a mirrored x axis, large and negative turns, and an ignored anchor. No
    // scale is zero, since such a transform could not be undone.
    const Case cases[] = {
        { { 0, 0 }, { 0, 0 }, 1, 1, 0, false },
        { { 100, 50 }, { 0.5f, 0.5f }, 2, 0.5f, 30, false },
        { { -20, 300 }, { 1, 0 }, -1, 1, 270, false },
        { { 320, 480 }, { 0.5f, 0.5f }, 0.8f, 0.8f, -45, true },
    };
    // The parent is moved, scaled and turned too, so the conversions must go through the whole
    // chain of ancestors.
    auto parent = Node::create();
    parent->setPosition(40, 60);
    parent->setScale(1.5f);
    parent->setRotation(15);
    root->addChild(parent);
    for (const Case& c : cases) {
        auto node = Node::create();
        node->setContentSize({ 80, 40 });
        node->setPosition(c.position);
        node->setAnchorPoint(c.anchor);
        node->setScale(c.scaleX, c.scaleY);
        node->setRotation(c.rotation);
        node->ignoreAnchorPointForPosition(c.ignoreAnchor);
        parent->addChild(node);
        for (Vec2 p : { Vec2(0, 0), Vec2(80, 40), Vec2(-13, 7) }) {
            expectNear(node->convertToNodeSpace(node->convertToWorldSpace(p)), p);
            expectNear(node->convertToNodeSpaceAR(node->convertToWorldSpaceAR(p)), p);
        }
    }
}

TEST_F(NodeTest, TransformsPlaceAnchorRotateClockwiseAndScaleAboutPivot)
{
    auto node = Node::create();
    node->setContentSize({ 20, 10 });
    node->setAnchorPoint({ 0.5f, 0.5f });
    node->setPosition(100, 100);
    root->addChild(node);
    // Half of 20 by 10 is (10, 5), the anchor point, and that is what lands on the node's
    // position.
    expectNear(node->convertToWorldSpace({ 10, 5 }), { 100, 100 });
    // A quarter turn clockwise: the right edge points down.
    node->setRotation(90);
    // This point lies 10 to the right of the anchor, so after the turn it lies 10 below it, at y
    // 90.
    expectNear(node->convertToWorldSpace({ 20, 5 }), { 100, 90 });
    const sk::Rect box = node->getBoundingBox();
    // The quarter turn swaps the sides of the box, while its centre stays on the anchor.
    EXPECT_NEAR(box.size.width, 10, 1e-3f);
    EXPECT_NEAR(box.size.height, 20, 1e-3f);
    EXPECT_NEAR(box.getMidX(), 100, 1e-3f);

    // Layers sit by their lower-left corner and scale about their centre.
    auto layer = sk::Layer::create();
    layer->setPosition(10, 20);
    root->addChild(layer);
    expectNear(layer->convertToWorldSpace({ 0, 0 }), { 10, 20 });
    layer->setScale(2);
    // The centre (320, 480) stays at (330, 500) when the scale doubles, and the corner moves away
    // from it by another (320, 480).
    expectNear(layer->convertToWorldSpace({ 320, 480 }), { 330, 500 });
    expectNear(layer->convertToWorldSpace({ 0, 0 }), { 10 - 320, 20 - 480 });
}

TEST_F(NodeTest, StepsAndActionsWaitUntilTheNodeRuns)
{
    auto node = Node::create();
    int steps = 0;
    node->schedule([&](float) { ++steps; }, "count");
    node->runAction(sk::MoveBy::create(1, { 60, 0 }));
    harness.runFrames(10);
    EXPECT_EQ(steps, 0);
    EXPECT_EQ(node->getPositionX(), 0);

    root->addChild(node);
    harness.runFrames(30);
    EXPECT_EQ(steps, 30);
    // The move covers 60 units in one second, so 30 frames make half of it. The 10 frames before
    // the node was added count for nothing.
    EXPECT_NEAR(node->getPositionX(), 30, 1e-3f);

    // Without cleanup the step and the half-done move are kept, and they go on from where they
    // stopped once the node is back.
    node->removeFromParentAndCleanup(false);
    root->addChild(node);
    harness.runFrames(30);
    EXPECT_EQ(steps, 60);
    EXPECT_EQ(node->getPositionX(), 60);

    node->removeFromParent(); // with cleanup: steps and actions are gone
    root->addChild(node);
    harness.runFrames(5);
    EXPECT_EQ(steps, 60);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

} // namespace
