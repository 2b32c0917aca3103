#pragma once

#include <algorithm>
#include <vector>

#include "core/pools/specifics/SceneObjectCloning.h"
#include "core/pools/specifics/SceneObjectInstantiatorBase.h"
#include "level/presentation/PoolableGFXHandler.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"

namespace Corvane::Gameplay::Pool::Specifics {

// Clones of an effect template, prepared once (Init). The clone is left as the template was: the
// effect's own reset switches it off when it goes back to its pool.
//
// Spares: copies of a template prepared the same way ahead of need, in no pool, which the template's
// next instantiations hand out before cloning. A pool whose capacity its content fixes and whose
// growth a level foresees then grows, by its own steps and with its own counts, into copies made as
// the level set up instead of cloning mid-fight. They are held weakly: a spare gone with its scene is
// passed over, and a template gone takes its spares' entry with it at the next keeping.
class PoolableGFXHandlerInstantiator final : public SceneObjectInstantiatorBase<Gfx::PoolableGFXHandler> {
public:
    explicit PoolableGFXHandlerInstantiator(Platform::GameObject* templateObject = nullptr) : Template(templateObject) {}

    Gfx::PoolableGFXHandler* Instantiate() override {
        if (Gfx::PoolableGFXHandler* spare = TakeSpare(Template.Get())) return spare;
        return Make(Template.Get());
    }

    // Makes copies of the template until `count` spares of it are kept.
    static void KeepSpares(Platform::GameObject& templateObject, int count) {
        std::erase_if(Stocks(), [](const Stock& stock) { return stock.Template.Get() == nullptr; });
        Stock* stock = StockOf(&templateObject);
        if (stock == nullptr) {
            Stocks().push_back(Stock{Platform::ObjectRef<Platform::GameObject>(&templateObject), {}});
            stock = &Stocks().back();
        }
        std::erase_if(stock->Spares, [](const Platform::ObjectRef<Gfx::PoolableGFXHandler>& spare) { return spare.Get() == nullptr; });
        if (count > 0) stock->Spares.reserve(static_cast<std::size_t>(count));
        while (static_cast<int>(stock->Spares.size()) < count) {
            Gfx::PoolableGFXHandler* spare = Make(&templateObject);
            if (spare == nullptr) break;
            stock->Spares.emplace_back(spare);
        }
    }
    // The spares of the template still alive.
    static int SpareCount(const Platform::GameObject& templateObject) {
        const Stock* stock = StockOf(&templateObject);
        if (stock == nullptr) return 0;
        return static_cast<int>(std::count_if(stock->Spares.begin(), stock->Spares.end(),
                                              [](const Platform::ObjectRef<Gfx::PoolableGFXHandler>& spare) { return spare.Get() != nullptr; }));
    }

    Platform::ObjectRef<Platform::GameObject> Template;

private:
    struct Stock {
        Platform::ObjectRef<Platform::GameObject> Template;
        std::vector<Platform::ObjectRef<Gfx::PoolableGFXHandler>> Spares;
    };

    static Gfx::PoolableGFXHandler* Make(Platform::GameObject* templateObject) {
        auto* handler = PooledComponentOf<Gfx::PoolableGFXHandler>(CloneAtOrigin(templateObject));
        if (handler != nullptr) handler->Init();
        return handler;
    }

    static Gfx::PoolableGFXHandler* TakeSpare(const Platform::GameObject* templateObject) {
        Stock* stock = templateObject != nullptr ? StockOf(templateObject) : nullptr;
        if (stock == nullptr) return nullptr;
        while (!stock->Spares.empty()) {
            Gfx::PoolableGFXHandler* spare = stock->Spares.back().Get();
            stock->Spares.pop_back();
            if (spare != nullptr) return spare;
        }
        return nullptr;
    }

    static Stock* StockOf(const Platform::GameObject* templateObject) {
        for (Stock& stock : Stocks()) {
            if (stock.Template.Get() == templateObject) return &stock;
        }
        return nullptr;
    }

    static std::vector<Stock>& Stocks() {
        static std::vector<Stock> stocks;
        return stocks;
    }
};

}  // namespace Corvane::Gameplay::Pool::Specifics
