// The static tables of the game, built once at start-up.
#pragma once

/// Builds every table that needs building. Rows read their display names here, so the language is loaded first.
void BuildCatalogues();
