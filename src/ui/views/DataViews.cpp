/*
 * Shows records whose type is known only at run time. `DataCoreView` hands a record to its
 * members, and each reads the paths set in the scene through `DataViewExtension` and sets a text,
 * a fill, a sprite or an object's visibility.
 */
#include "ui/views/DataViews.h"

#include "core/utils/KLogger.h"
#include "ui/views/DataViewExtension.h"
#include "ui/views/LookupSets.h"

namespace kavo::DV::ViewData {

namespace {

using DataViewExtension::Get;

// Both integer types go in as 64-bit numbers. A type without a case goes in as text, which is
// empty if it has no conversion to a string.
FormatArgument AsArgument(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
        return value.toLongLong();
    case QMetaType::Float:
        return value.toFloat();
    case QMetaType::Double:
        return value.toDouble();
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::QDateTime:
        return value.toDateTime();
    default:
        return value.toString();
    }
}

/// A text whose path names no member shows its default.
template <class Write>
void WriteOrReset(IDataMemberView& view, Write write) {
    try {
        write();
    } catch (const UnableAccessDataViewException& error) {
        // Only the missing member is handled here, and other exceptions pass through. The logged
        // message names the type and the member.
        Log::KLogger::LogError(error.what());
        view.UpdateDefault();
    }
}

// The asset comes by reference, so clearing it empties the view's own field, and the casts made
// later give null. An asset that was not set is accepted without a report.
template <class Interface>
void RequireInterface(const QObject* place, QObject*& asset) {
    if (asset && !dynamic_cast<Interface*>(asset)) {
        ReportFault(place, "the asset is not the kind of set that this view reads");
        asset = nullptr;
    }
}

} // namespace

void DataCoreView::UpdateView(const QVariant& data) {
    // Stored before the members are told, so that one which asks for `Data()` during its update
    // gets the new record.
    _data = data;
    CoreView::UpdateView(data);
}

void DataTextView::UpdateView(const QVariant& data) {
    WriteOrReset(*this, [&] {
        // The arguments keep the order of `memberNames`: {0} is the first path and {1} the second.
        // The label is set only once every path has been read, so a failure leaves no half-filled
        // text.
        std::vector<FormatArgument> arguments;
        for (const QString& path : std::as_const(memberNames)) {
            arguments.push_back(AsArgument(Get(data, path)));
        }
        text->SetText(FormatArguments(format, arguments));
    });
}

void DataDetailView::UpdateView(const QVariant& data) {
    WriteOrReset(*this, [&] {
        // Without a set the path is not read, and the format is filled with an empty string.
        const auto* set = dynamic_cast<ILocallizeSet*>(detailSet);
        text->SetText(Format(format, set ? set->GetDetail(Get(data, memberName)) : QString()));
    });
}

void DataDetailView::Validate() {
    MemberOf::Validate();
    RequireInterface<ILocallizeSet>(this, detailSet);
}

void DataFillImageView::UpdateView(const QVariant& data) {
    const float maximum = Get(data, maxValueMemberName).toFloat();
    // A value of 30 with a maximum of 120 fills 0.25. A maximum of zero or less shows an empty
    // picture and avoids the division.
    image->SetFillAmount(maximum > 0 ? Get(data, valueMemberName).toFloat() / maximum : 0);
}

void DataArtSetImageView::UpdateView(const QVariant& data) {
    ShowArtFor(artSet ? Get(data, memberName) : QVariant());
}

void DataArtSetImageView::Validate() {
    MemberOf::Validate();
    RequireInterface<IArtSet>(this, artSet);
}

// `UpdateDefault` comes here with an invalid key, which the set answers like any other. With no
// set, the picture gets an empty sprite.
void DataArtSetImageView::ShowArtFor(const QVariant& key) {
    const auto* set = dynamic_cast<IArtSet*>(artSet);
    image->SetSprite(set ? set->GetSprite(key) : Sprite());
}

void DataInactivateObjectView::UpdateView(const QVariant& data) {
    // The flag is turned round: true hides the object. Numbers convert as well, so a count of 3
    // hides it and 0 shows it.
    SetActive(currentObject, !Get(data, memberName).toBool());
}

KAVO_REGISTER(DataCoreView, CellView, DataTextView, DataDetailView, DataFillImageView, DataArtSetImageView,
              DataInactivateObjectView)

} // namespace kavo::DV::ViewData

#include "moc_DataViews.cpp"
