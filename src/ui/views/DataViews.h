#pragma once

#include "ui/views/MemberViews.h"

namespace kavo::DV::ViewData {

using IDataMemberView = IMemberView<QVariant>;

/// A core view for any record, whose members are told in the scene what to read from it.
class DataCoreView : public CoreView<QVariant> {
    KAVO_COMPONENT

public:
    /// The last record shown.
    const QVariant& Data() const { return _data; }
    void UpdateView(const QVariant& data) override;
    void AddCallbackUpdate(IDataMemberView* memberView) { AddCallBackUpdateView(memberView); }

private:
    QVariant _data;
};

/// A list cell that shows its record through a `DataCoreView`.
class CellView : public Component {
    KAVO_COMPONENT
    KAVO_REF(DataCoreView, coreView)

public:
    template <class Record>
    void UpdateView(const Record& record) {
        coreView->UpdateView(QVariant::fromValue(record));
    }
    void UpdateDefault() { coreView->UpdateDefault(); }
};

/// Fills a format with the values at some member paths.
class DataTextView : public MemberOf<DataCoreView> {
    KAVO_COMPONENT
    KAVO_REF(Label, text)
    KAVO_FIELD(QStringList, memberNames)
    KAVO_FIELD(QString, format, "{0}")
    KAVO_FIELD(QString, textDefault)

public:
    void UpdateDefault() override { text->SetText(textDefault); }
    void UpdateView(const QVariant& data) override;
};

/// Shows what an `ILocallizeSet` says for the value at a member path.
class DataDetailView : public MemberOf<DataCoreView> {
    KAVO_COMPONENT
    KAVO_REF(Label, text)
    KAVO_OPTIONAL_REF(QObject, detailSet)
    KAVO_FIELD(QString, memberName)
    KAVO_FIELD(QString, format, "{0}")
    KAVO_FIELD(QString, textDefault)

public:
    void UpdateDefault() override { text->SetText(textDefault); }
    void UpdateView(const QVariant& data) override;

private:
    void Validate() override;
};

/// Fills a picture by the ratio of two members.
class DataFillImageView : public MemberOf<DataCoreView> {
    KAVO_COMPONENT
    KAVO_REF(Picture, image)
    KAVO_FIELD(QString, valueMemberName)
    KAVO_FIELD(QString, maxValueMemberName)
    KAVO_FIELD(qreal, fillDefault)

public:
    void UpdateDefault() override { image->SetFillAmount(fillDefault); }
    void UpdateView(const QVariant& data) override;
};

/// Shows the sprite that an `IArtSet` has for the value at a member path.
class DataArtSetImageView : public MemberOf<DataCoreView> {
    KAVO_COMPONENT
    KAVO_REF(Picture, image)
    KAVO_OPTIONAL_REF(QObject, artSet)
    KAVO_FIELD(QString, memberName)

public:
    void UpdateDefault() override { ShowArtFor({}); }
    void UpdateView(const QVariant& data) override;

private:
    void Validate() override;
    void ShowArtFor(const QVariant& key);
};

/// Hides an object while the flag at a member path is set.
class DataInactivateObjectView : public MemberOf<DataCoreView> {
    KAVO_COMPONENT
    KAVO_REF(QQuickItem, currentObject)
    KAVO_FIELD(QString, memberName)

public:
    void UpdateDefault() override { SetActive(currentObject, true); }
    void UpdateView(const QVariant& data) override;
};

} // namespace kavo::DV::ViewData
