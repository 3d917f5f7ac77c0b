// The offer's part of the worksheet file: the base data group, the rounding (record 1) and the
// price list (record 2) inside the worksheet's object 1113.
#include "pricing/OfferWorksheet.h"

#include "core/text/TaggedText.h"

namespace {

constexpr int kUnitTag = 1;
constexpr int kModeTag = 2;
constexpr int kFileTag = 1;
constexpr int kNumberTag = 2;

} // namespace

int OfferWorksheet::Save(RecordFile& file) {
    return SaveGroup(file, RecordCode(), [this](RecordFile& f) -> int {
        if (!SaveData(f)) return 0;
        TaggedText rounding;
        if (m_rounding.Unit() != 0) rounding.SetTag(kUnitTag, m_rounding.UnitText());
        if (m_rounding.Mode() != 0) rounding.SetTagNumber(kModeTag, m_rounding.Mode());
        if (!f.WriteRecord(rounding, kRoundingRecord)) return 0;
        TaggedText priceList;
        if (!m_pricingFile.isEmpty()) priceList.SetTag(kFileTag, m_pricingFile);
        priceList.SetTagNumber(kNumberTag, m_priceNumber);
        return f.WriteRecord(priceList, kPriceListRecord);
    });
}

LoadStep OfferWorksheet::LoadRecord(RecordFile& file) {
    const TaggedText& payload = file.Payload();
    switch (file.Code()) {
    case kBaseDataCode:
        return LoadData(file) ? LoadStep::Stay : LoadStep::Fail;
    case kRoundingRecord: {
        String unit;
        payload.GetTag(kUnitTag, unit);
        m_rounding.SetUnit(unit);
        m_rounding.SetMode(payload.GetTagInt(kModeTag));
        return LoadStep::Next;
    }
    case kPriceListRecord: {
        String name;
        payload.GetTag(kFileTag, name);
        SetPricingFile(name);
        // A missing or damaged number reads as 1, never as 0 (the column before the prices).
        SetPriceNumber(payload.GetTagInt(kNumberTag));
        return LoadStep::Next;
    }
    default:
        return LoadStep::Next;
    }
}

int OfferWorksheet::Load(RecordFile& file) {
    if (file.Code() != RecordCode()) return 1;
    if (!LoadGroup(file, RecordCode(), [this](RecordFile& f) { return LoadRecord(f); })) return 0;
    return FinishLoad();
}
