#pragma once
// The bank's card: its name, a line under it and the sum (a debt shows in red).
#include <string>

#include "engine/render/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class Label;
}

namespace velmora {

class BankInfoDisplay : public engine::Component {
public:
    static constexpr engine::Color DEBT_COLOR{0.7529412f, 0.0f, 0.0f, 1.0f};

    void Init(const std::string& header, const std::string& subheader, double goldAmount);

    engine::Label* header = nullptr;
    engine::Label* subheader = nullptr;
    engine::Label* goldValue = nullptr;

private:
    // The sum's colour as the template drew it; the card comes back from the pool after a debt.
    engine::Color templateColor{};
    bool templateColorKept = false;
};

}  // namespace velmora
