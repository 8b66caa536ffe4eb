/*
 * Registers the interface's component types with the given ComponentTypes; a new type must join
 * one of the two lists for this function to add it.
 */
#include "engine/ui/components.h"

#include "engine/assets/template.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/text_input.h"

namespace mergehold {

void AddInterfaceComponents(ComponentTypes& types) {
  types.Add<Canvas, CanvasGroup, Clip, HitArea, Image, Text, TextFitter, Button, TextInput>();
  types.Add<RowLayout, ColumnLayout, GridLayout, IgnoreLayout, ScrollView, RecyclingList>();
}

}  // namespace mergehold
