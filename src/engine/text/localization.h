#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace engine {

/// While enabled, fills the {[NAME]} places of translated texts.
class GlobalParameterSource : public Component {
public:
    virtual std::optional<std::string> GetParameterValue(std::string_view name) = 0;

    void OnEnable() override;
    void OnDisable() override;
};

/// Languages go by the names of the files assets/locale/<language>.po. The engine starts in "English".
namespace localization {

bool HasLanguage(std::string_view language);
void SetLanguage(std::string_view language);
const std::string& Language();

}  // namespace localization

/// The term's text in the current language. An unknown term is logged as an error and shown as it stands.
std::string Translate(std::string_view term);

}  // namespace engine
