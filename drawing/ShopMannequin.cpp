/*
 * Dresses the figure by switching cached skin models on and off, one list of models per part. A
 * change goes through a single method that hides the part's models, fetches or creates the wanted
 * one and records its number. That record decides later whether a special must be taken off when
 * an ordinary part is dressed.
 */
#include "drawing/ShopMannequin.h"

#include "engine/render/Renderer.h"

namespace {
constexpr int kSpecial = static_cast<int>(SkinListManager::Type::SPECIAL);
}

engine::GameObject* ShopMannequin::Model(int part, int no) {
    SkinListManager* skins = SkinListManager::Instance();
    const auto type = static_cast<SkinListManager::Type>(part);
    // The number is checked before the cache is touched, so -1 yields null, which the caller takes
    // as wearing nothing.
    if (!skins || no < 0 || no >= skins->GetNum(type)) return nullptr;
    auto& list = models[static_cast<size_t>(part)];
    if (list.size() < static_cast<size_t>(skins->GetNum(type))) list.resize(static_cast<size_t>(skins->GetNum(type)));
    engine::Ref<engine::GameObject>& slot = list[static_cast<size_t>(no)];
    // The slot is empty on first use, and also if the model has been destroyed since; either way a
    // new one is made.
    if (!slot) {
        SkinObject* skin = skins->InstantiateSkin(type, no);
        if (!skin) return nullptr;
        engine::Transform* anchor = partAnchors[static_cast<size_t>(part)].get();
        // A part without an anchor hangs from the mannequin itself.
        skin->transform()->SetParent(anchor ? anchor : transform(), false);
        skin->transform()->set_localPosition({0, 0, 0});
        skin->transform()->set_localRotation(engine::Quaternion::identity());
        skin->transform()->set_localScale({1, 1, 1});
        for (engine::Renderer* r : skin->gameObject()->GetComponentsInChildren<engine::Renderer>(true))
            r->sortingOrder = partSortingOrders[static_cast<size_t>(part)];
        slot = skin->gameObject();
    }
    return slot.get();
}

void ShopMannequin::ShowOnly(int part, int no) {
    for (auto& model : models[static_cast<size_t>(part)])
        if (model) model->SetActive(false);
    engine::GameObject* model = Model(part, no);
    if (model) model->SetActive(true);
    // Records -1 when no model could be had, so shown never names a skin that failed to appear.
    shown[static_cast<size_t>(part)] = model ? no : -1;
}

void ShopMannequin::ChangeSkin(SkinListManager::Type _type, int _no) {
    const int part = static_cast<int>(_type);
    // The type becomes an array index below, so values outside the parts are dropped first.
    if (part < 0 || part > kSpecial) return;
    SkinListManager* skins = SkinListManager::Instance();
    if (part < kSpecial) {
        // A lone special hides the body; a full set is worn through its parts.
        const int special = shown[kSpecial];
        // A full set has no model of its own on the figure, so its number stays recorded while its
        // parts are put on one by one.
        if (special >= 0 && !(skins && skins->IsFullset(SkinListManager::Type::SPECIAL, special))) ShowOnly(kSpecial, -1);
        if (baseBody) baseBody->SetActive(true);
        ShowOnly(part, _no);
        return;
    }
    for (int p = 0; p < kSpecial; ++p) ShowOnly(p, -1);
    if (baseBody) baseBody->SetActive(false);
    const bool fullset = _no >= 0 && skins && _no < skins->GetNum(_type) && skins->IsFullset(_type, _no);
    ShowOnly(kSpecial, fullset ? -1 : _no);
    // Must follow ShowOnly, which has just written -1. For full set 4 no special model is visible,
    // yet ShownSkin answers 4.
    if (fullset) shown[kSpecial] = _no;
}

int ShopMannequin::ShownSkin(SkinListManager::Type _type) const {
    const int part = static_cast<int>(_type);
    return part >= 0 && part <= kSpecial ? shown[static_cast<size_t>(part)] : -1;
}
