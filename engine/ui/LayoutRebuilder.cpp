#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <climits>
#include <unordered_map>
#include <unordered_set>

#include "engine/scene/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiKinds.h"

namespace engine {

namespace {

enum class Kind { Min, Preferred, Flexible };

// What layout needs of one object, found with one look at its components.
struct NodeInfo {
    std::vector<LayoutSource*> sources;
    std::vector<LayoutGroup*> groups;
    ContentSizeFitter* fitter = nullptr;
    std::vector<RectTransform*> children;  // all rectangle children, in sibling order
    bool takesPart = true;
    bool active = true;
    // Answers of this axis pass, by kind; a pass never changes what an object asks for along its
    // own axis (sizes along it come from content, and widths are settled before heights).
    float memo[3] = {0.0f, 0.0f, 0.0f};
    bool memoValid[3] = {false, false, false};
};

NodeInfo Scan(const RectTransform& rect) {
    NodeInfo info;
    const GameObject* go = rect.GetGameObject();
    info.active = go->IsActiveInHierarchy() && !go->IsDestroyPending();
    info.takesPart = info.active;
    for (const auto& c : go->Components()) {
        if (c->IsDestroyPending() || !c->IsActiveAndEnabled()) continue;
        Component* component = c.get();
        const uint8_t kinds = UiKinds::Of(*component);
        if (kinds & UiKinds::LAYOUT_SOURCE) {
            LayoutSource* source = nullptr;
            if (kinds & UiKinds::GRAPHIC) {
                source = static_cast<Graphic*>(component);
            } else if (kinds & UiKinds::LAYOUT_GROUP) {
                source = static_cast<LayoutGroup*>(component);
            } else if (kinds & UiKinds::LAYOUT_ELEMENT) {
                source = static_cast<LayoutElement*>(component);
            } else {
                source = dynamic_cast<LayoutSource*>(component);
            }
            info.sources.push_back(source);
            if (kinds & UiKinds::LAYOUT_GROUP) info.groups.push_back(static_cast<LayoutGroup*>(component));
            if ((kinds & UiKinds::LAYOUT_ELEMENT) && static_cast<LayoutElement*>(component)->IgnoreLayout()) {
                info.takesPart = false;
            }
        } else if ((kinds & UiKinds::CONTENT_SIZE_FITTER) && !info.fitter) {
            info.fitter = static_cast<ContentSizeFitter*>(component);
        }
    }
    for (Transform* child : rect.Children()) {
        if (auto* r = dynamic_cast<RectTransform*>(child)) info.children.push_back(r);
    }
    return info;
}

// The scan of the rebuild in progress; outside a rebuild every question scans afresh.
std::unordered_map<const RectTransform*, NodeInfo>* activeScan = nullptr;

const NodeInfo& InfoOf(const RectTransform& rect, NodeInfo& scratch) {
    if (!activeScan) {
        scratch = Scan(rect);
        return scratch;
    }
    auto it = activeScan->find(&rect);
    if (it == activeScan->end()) it = activeScan->emplace(&rect, Scan(rect)).first;
    return it->second;
}

// The axis of the pass in progress (-1 outside a rebuild): answers along it are kept.
int passAxis = -1;

// The objects of the rebuild in progress that hold an active size fitter or layout group, or
// have one below them. Only those need the passes: on a big canvas (a map of a thousand
// pictures with a few laid-out panels) that leaves nearly the whole tree alone.
using Holders = std::unordered_set<const RectTransform*>;
const Holders* activeHolders = nullptr;

bool FindHolders(const RectTransform& rect, Holders& holders) {
    const GameObject* go = rect.GetGameObject();
    if (!go->IsActiveInHierarchy() || go->IsDestroyPending()) return false;
    bool holds = false;
    for (const auto& c : go->Components()) {
        if (c->IsDestroyPending() || !c->IsActiveAndEnabled()) continue;
        if (UiKinds::Of(*c) & (UiKinds::LAYOUT_GROUP | UiKinds::CONTENT_SIZE_FITTER)) {
            holds = true;
            break;
        }
    }
    for (Transform* child : rect.Children()) {
        if (auto* r = dynamic_cast<RectTransform*>(child)) holds = FindHolders(*r, holders) || holds;
    }
    if (holds) holders.insert(&rect);
    return holds;
}

bool NeedsPasses(const RectTransform& rect) { return activeHolders && activeHolders->count(&rect) != 0; }

class HoldersScope {
public:
    explicit HoldersScope(const Holders& holders) : outer_(activeHolders) { activeHolders = &holders; }
    ~HoldersScope() { activeHolders = outer_; }
    HoldersScope(const HoldersScope&) = delete;
    HoldersScope& operator=(const HoldersScope&) = delete;

private:
    const Holders* outer_;
};

float Query(RectTransform& rect, int axis, Kind kind) {
    NodeInfo scratch;
    NodeInfo& info = const_cast<NodeInfo&>(InfoOf(rect, scratch));
    const int k = static_cast<int>(kind);
    const bool memoize = activeScan && axis == passAxis;
    if (memoize && info.memoValid[k]) return info.memo[k];
    float best = -1.0f;
    int bestPriority = INT_MIN;
    for (LayoutSource* source : info.sources) {
        const float v = kind == Kind::Min         ? source->LayoutMinSize(axis)
                        : kind == Kind::Preferred ? source->LayoutPreferredSize(axis)
                                                  : source->LayoutFlexibleSize(axis);
        if (v < 0.0f) continue;
        const int priority = source->LayoutPriority();
        if (priority > bestPriority) {
            best = v;
            bestPriority = priority;
        } else if (priority == bestPriority) {
            best = std::max(best, v);
        }
    }
    if (memoize) {
        info.memo[k] = best;
        info.memoValid[k] = true;
    }
    return best;
}

class ScanScope {
public:
    ScanScope() : owner_(!activeScan) {
        if (owner_) activeScan = &scan_;
    }
    ~ScanScope() {
        if (owner_) activeScan = nullptr;
    }
    ScanScope(const ScanScope&) = delete;
    ScanScope& operator=(const ScanScope&) = delete;

private:
    std::unordered_map<const RectTransform*, NodeInfo> scan_;
    bool owner_;
};

}  // namespace

float LayoutRebuilder::MinSize(RectTransform& rect, int axis) { return std::max(0.0f, Query(rect, axis, Kind::Min)); }

float LayoutRebuilder::PreferredSize(RectTransform& rect, int axis) {
    return std::max(MinSize(rect, axis), Query(rect, axis, Kind::Preferred));
}

float LayoutRebuilder::FlexibleSize(RectTransform& rect, int axis) {
    return std::max(0.0f, Query(rect, axis, Kind::Flexible));
}

bool LayoutRebuilder::TakesPartInLayout(const RectTransform& rect) {
    NodeInfo scratch;
    return InfoOf(rect, scratch).takesPart;
}

std::vector<RectTransform*> LayoutRebuilder::LayoutChildren(const RectTransform& rect) {
    NodeInfo scratch;
    const NodeInfo& info = InfoOf(rect, scratch);
    std::vector<RectTransform*> children;
    children.reserve(info.children.size());
    for (RectTransform* child : info.children) {
        if (TakesPartInLayout(*child)) children.push_back(child);
    }
    return children;
}

void LayoutRebuilder::Rebuild(RectTransform& root) {
    Holders holders;
    if (!FindHolders(root, holders)) return;
    HoldersScope holdersScope(holders);
    ScanScope scope;
    const int outerAxis = passAxis;
    for (int axis = 0; axis < 2; ++axis) {
        if (activeScan) {
            for (auto& [rect, info] : *activeScan) std::fill(std::begin(info.memoValid), std::end(info.memoValid), false);
        }
        passAxis = axis;
        FitPass(root, axis);
        GroupPass(root, axis);
    }
    passAxis = outerAxis;
}

void LayoutRebuilder::FitPass(RectTransform& node, int axis) {
    NodeInfo scratch;
    const NodeInfo& info = InfoOf(node, scratch);
    if (!info.active) return;
    // Children first: a fitted child's size is what its parent's group measures.
    for (RectTransform* child : info.children)
        if (NeedsPasses(*child)) FitPass(*child, axis);
    if (!info.fitter) return;
    const auto mode = info.fitter->Fit(axis);
    if (mode == ContentSizeFitter::FitMode::Unconstrained) return;
    const float size = mode == ContentSizeFitter::FitMode::MinSize ? MinSize(node, axis) : PreferredSize(node, axis);
    node.SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

void LayoutRebuilder::GroupPass(RectTransform& node, int axis) {
    NodeInfo scratch;
    const NodeInfo& info = InfoOf(node, scratch);
    if (!info.active) return;
    // Parents first: a group sizes its children before they lay out their own.
    for (LayoutGroup* group : info.groups) group->SetLayout(axis);
    for (RectTransform* child : info.children)
        if (NeedsPasses(*child)) GroupPass(*child, axis);
}

}  // namespace engine
