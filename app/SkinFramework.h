#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>

// The skin component, reached by member number as the window has always reached it. The skin
// file is a Qt style sheet; applying it to a window sets that sheet on the window.
namespace SkinMember {
constexpr int ApplyOptions = 1;  // property: 32-bit flags (1: skin the window's controls too)
constexpr int LoadSkin = 2;      // method: skin file path, ini name (unused)
constexpr int ApplyWindow = 3;   // method: the window (a QWidget*)
constexpr int AutoApplyNewWindows = 5;   // property: Boolean
constexpr int AutoApplyNewThreads = 10;  // property: Boolean
}  // namespace SkinMember

class SkinFramework {
public:
    virtual ~SkinFramework() = default;
    // A method by its number; an unknown member or a refused argument throws Failure.
    virtual QVariant invoke(int member, const QVariantList& arguments) = 0;
    virtual QVariant property(int member) const = 0;
    virtual void setProperty(int member, const QVariant& value) = 0;
};

// The production component: loads the style sheet and sets it on the window.
class StyleSheetSkin : public SkinFramework {
public:
    QVariant invoke(int member, const QVariantList& arguments) override;
    QVariant property(int member) const override;
    void setProperty(int member, const QVariant& value) override;

    QString styleSheet() const { return styleSheet_; }

private:
    QString styleSheet_;
    qint32 applyOptions_ = 0;
    bool autoApplyNewWindows_ = false;
    bool autoApplyNewThreads_ = false;
};
