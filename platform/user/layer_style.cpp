#include "platform/user/layer_style.h"

#include <QApplication>
#include <QIconEngine>
#include <QPixmap>
#include <QPointer>
#include <QProxyStyle>

#include <optional>

#include "platform/user/mdi_child_frame.h"

namespace platform::user {

namespace {

// A standard icon of the base style, read when it is first drawn or measured.
class DeferredStandardIcon : public QIconEngine {
public:
    DeferredStandardIcon(QStyle* base, QStyle::StandardPixmap which) : base_(base), which_(which) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return Icon().pixmap(size, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().availableSizes(mode, state);
    }
    // The style has an image for each icon deferred, so asking whether there is one reads none.
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("DeferredStandardIcon"); }
    QIconEngine* clone() const override { return new DeferredStandardIcon(*this); }

private:
    const QIcon& Icon()
    {
        if (!icon_)
            icon_ = base_ ? base_->standardIcon(which_) : QIcon();
        return *icon_;
    }

    QPointer<QStyle> base_;
    QStyle::StandardPixmap which_;
    std::optional<QIcon> icon_;
};

// The icons Qt's subwindows and menu bars ask for when they are made, and show only now and then:
// a subwindow's system-menu entries and a menu bar's button for the items it has no room for.
bool IsDeferred(QStyle::StandardPixmap which)
{
    return which <= QStyle::SP_TitleBarContextHelpButton || which == QStyle::SP_ToolBarHorizontalExtensionButton ||
           which == QStyle::SP_ToolBarVerticalExtensionButton;
}

class LayerStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        if (metric == PM_MdiSubWindowFrameWidth)
            return MdiChildFrame::kBorder;
        if (metric == PM_TitleBarHeight)
            return MdiChildFrame::kCaption;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override
    {
        if (which == SP_TitleBarMenuButton)
            return MdiMenuIcon();
        if (IsDeferred(which) && option == nullptr)
            return QIcon(new DeferredStandardIcon(baseStyle(), which));
        return QProxyStyle::standardIcon(which, option, widget);
    }
};

}  // namespace

QIcon MdiMenuIcon()
{
    QPixmap none(16, 16);
    none.fill(Qt::transparent);
    return QIcon(none);
}

void UseLayerStyle() { QApplication::setStyle(new LayerStyle); }

}  // namespace platform::user
