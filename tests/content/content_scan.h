#pragma once
// What the content check gathers from outside the tables: the names the compiled-in templates
// and the game's sources write, each with the place that wrote it.

#include <string>

#include "content/content_check.h"

namespace content {

// Pictures, sounds, effects, label keys, landscapes and rounded rectangles of every template.
void CollectTemplateUses(Content& content);
// The same of one template's text, found under where.
void CollectTemplateText(const std::string& text, const std::string& where, Content& content);
// Sounds, effects, pictures and registered sub-UI views written as literals in the sources under
// sourceRoot/src/game.
void CollectCodeUses(Content& content, const std::string& sourceRoot);
// Text keys the sources under sourceRoot/src/game pass as literals to a lookup.
void CollectCodeTexts(Content& content, const std::string& sourceRoot);

}  // namespace content
