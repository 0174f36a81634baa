pragma Singleton
import QtQuick
import Kavo

NationConfig {
    defaultNation: NationInfo { code: "OT"; fullName: "Other"; art: "🌐" }

    NationInfo { code: "AR"; fullName: "Argentina"; art: "🇦🇷" }
    NationInfo { code: "AU"; fullName: "Australia"; art: "🇦🇺" }
    NationInfo { code: "BR"; fullName: "Brazil"; art: "🇧🇷" }
    NationInfo { code: "CA"; fullName: "Canada"; art: "🇨🇦" }
    NationInfo { code: "FR"; fullName: "France"; art: "🇫🇷" }
    NationInfo { code: "DE"; fullName: "Germany"; art: "🇩🇪" }
    NationInfo { code: "IN"; fullName: "India"; art: "🇮🇳" }
    NationInfo { code: "ID"; fullName: "Indonesia"; art: "🇮🇩" }
    NationInfo { code: "JP"; fullName: "Japan"; art: "🇯🇵" }
    NationInfo { code: "MX"; fullName: "Mexico"; art: "🇲🇽" }
    NationInfo { code: "NG"; fullName: "Nigeria"; art: "🇳🇬" }
    NationInfo { code: "PH"; fullName: "Philippines"; art: "🇵🇭" }
    NationInfo { code: "KR"; fullName: "South Korea"; art: "🇰🇷" }
    NationInfo { code: "ES"; fullName: "Spain"; art: "🇪🇸" }
    NationInfo { code: "TH"; fullName: "Thailand"; art: "🇹🇭" }
    NationInfo { code: "TR"; fullName: "Türkiye"; art: "🇹🇷" }
    NationInfo { code: "GB"; fullName: "United Kingdom"; art: "🇬🇧" }
    NationInfo { code: "US"; fullName: "United States"; art: "🇺🇸" }
    NationInfo { code: "VN"; fullName: "Vietnam"; art: "🇻🇳" }
    NationInfo { code: "OT"; fullName: "Other"; art: "🌐" }
}
