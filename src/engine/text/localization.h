#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
/// An unknown language is logged as an error and changes nothing.
void SetLanguage(std::string_view language);
const std::string& Language();

/// Every term of the current language, sorted.
std::vector<std::string> Terms();
/// Whether the term's text has {[NAME]} places, and so may change at any time.
bool HasParameters(std::string_view term);

}  // namespace localization

/// The term's text in the current language. An unknown term is logged as an error and shown as it stands.
std::string Translate(std::string_view term);

}  // namespace engine
