/*
 * Plays the opening story and uses fromHome_ to choose what a touch and the film's end lead to.
 */
#include "ui/startup/StoryBeginLayer.h"

#include "ui/startup/HomeLayer.h"
#include "ui/startup/MapScreens.h"

sk::RefPtr<StoryBeginLayer> StoryBeginLayer::create(bool fromHome)
{
    return sk::createWithInit<StoryBeginLayer>(fromHome);
}

bool StoryBeginLayer::init(bool fromHome)
{
    // Stored before the base class starts the film, since both film callbacks read it.
    fromHome_ = fromHome;
    return StoryFilmLayer::init("film", "film");
}

void StoryBeginLayer::filmTouched()
{
    if (fromHome_)
        transition2Layer(HomeLayer::create(), true);
    else
        skipToNextScene(kSceneStarts);
}

void StoryBeginLayer::filmFinished()
{
    if (fromHome_)
        transition2Layer(HomeLayer::create(), true);
    else
        transition2Layer(createFirstMapScreen(), true);
}
