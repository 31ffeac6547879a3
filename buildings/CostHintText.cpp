#include "buildings/CostHintText.h"

#include "core/TranslationHandler.h"

namespace velmora {

std::string CostHintText::Compose(const std::string& text,
                                  std::span<const ResourceCostHint::ResourceCostRecord> costs) {
    std::string body = text;
    for (const auto& line : costs) body += "\n" + std::to_string(line.amount) + " " + TranslationHandler::Translate(line.id);
    return body;
}

}  // namespace velmora
