/*
 * Finds the panel's widgets by name once, then drives them through pointers that are tested before
 * use, so a layout without the bar or the label still works.
 */
#include "ui/maps/DownloadPanel.h"

#include "engine/actions/Actions.h"

void DownloadPanel::bind(sk::Widget* map)
{
    panel_ = map ? map->seekWidgetByName("Panel_download") : nullptr;
    if (!panel_) return;
    bar_ = dynamic_cast<sk::ProgressBar*>(panel_->seekWidgetByName("ProgressBar_download"));
    label_ = dynamic_cast<sk::Label*>(panel_->seekWidgetByName("Label_download"));
    // The fade in show runs on the panel alone; cascading carries its opacity to the bar and the
    // label.
    panel_->setCascadeOpacityEnabled(true);
    hide();
}

void DownloadPanel::show()
{
    if (!panel_) return;
    panel_->setEnabled(true);
    setProgress(0);
    // An earlier fade must end before the opacity drops to 0, or it would go on beside the new
    // one.
    panel_->stopAllActions();
    panel_->setOpacity(0);
    panel_->runAction(sk::FadeIn::create(0.5f));
}

void DownloadPanel::hide()
{
    if (panel_) panel_->setEnabled(false);
}

void DownloadPanel::setProgress(int percent)
{
    if (percent < 0 || percent > 100) return;
    if (bar_) bar_->setPercent(percent);
    if (label_) label_->setText(std::to_string(percent) + "%");
}

const char* DownloadPanel::errorKey(AssetsManager320::ErrorCode code)
{
    switch (code) {
    case AssetsManager320::ErrorCode::CreateFile:
        return "downloadcreatefile";
    case AssetsManager320::ErrorCode::NoNewVersion:
        return "downnonewversion";
    case AssetsManager320::ErrorCode::Uncompress:
        return "downloaduncompress";
    default:
        return "downloadunkownerror";
    }
}
