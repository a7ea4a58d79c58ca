#pragma once

#include <QWidget>

namespace qm530 {

// What the week overview's marks mean: a sample of each kind beside its name,
// drawn as the chart draws it, in the palette's colours. It wraps into as many
// rows as its width needs.
class OverviewLegend final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OverviewLegend)

public:
    explicit OverviewLegend(QWidget* parent = nullptr);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace qm530
