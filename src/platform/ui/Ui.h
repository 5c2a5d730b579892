#pragma once

/// Everything that a screen's source file needs of the canvas; docs/ui.md is the guide.

#include "platform/ui/Canvas.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/ScrollView.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/controls/TextField.h"
#include "platform/ui/controls/Toggle.h"
#include "platform/ui/layout/Layout.h"
#include "platform/ui/layout/LayoutGroup.h"
#include "platform/ui/layout/Styles.h"
#include "platform/ui/motion/Tween.h"
#include "platform/ui/motion/UiMotion.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/ModelStage.h"
#include "platform/ui/widgets/Text.h"
#include "platform/ui/widgets/UiParticles.h"
