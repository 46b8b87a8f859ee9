/*
 * Builds the text field after the harness, which is declared first, then centres it on a layer and
 * shows that layer.
 */
#include "tests/textfield/TextFieldFixture.h"

#include "engine/scene/Layer.h"

TextFieldTest::TextFieldTest()
    : field_(CursorTextField::textFieldWithPlaceHolder("code", "arial", 30, kArea))
{
    const sk::RefPtr<sk::Layer> screen = sk::Layer::create();
    field_->setPosition(kCentre);
    screen->addChild(field_);
    harness_.show(screen);
}
