<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>Kelvora::Configurator::AdminConfigurator</name>
    <message>
        <location filename="../shell/AdminConfigurator.cpp" line="+146"/>
        <location line="+438"/>
        <source>Devices table</source>
        <translation>جدول الأجهزة</translation>
    </message>
    <message>
        <location line="-437"/>
        <location line="+438"/>
        <source>Sound system</source>
        <translation>نظام الصوت</translation>
    </message>
    <message>
        <location line="-437"/>
        <location line="+438"/>
        <source>Help</source>
        <translation>مساعدة</translation>
    </message>
    <message>
        <location line="-437"/>
        <location line="+438"/>
        <source>Validation results</source>
        <translation>نتائج التحقق</translation>
    </message>
    <message>
        <location line="-437"/>
        <location line="+438"/>
        <source>Device commands</source>
        <translation>أوامر الأجهزة</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove All</source>
        <translation>إزالة الكل</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move Up</source>
        <translation>نقل لأعلى</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move Down</source>
        <translation>نقل لأسفل</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Maximum allowed devices per page is %1</source>
        <translation>الحد الأقصى المسموح به لعدد الأجهزة في الصفحة هو %1</translation>
    </message>
    <message>
        <location line="+103"/>
        <source>Are you sure you want to delete selected devices?</source>
        <translation>هل أنت متأكد من أنك تريد حذف الأجهزة المحددة؟</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Are you sure you want to delete &quot;%1&quot; device?</source>
        <translation>هل أنت متأكد من أنك تريد حذف الجهاز &quot;%1&quot;؟</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Are you sure you want to delete all devices?</source>
        <translation>هل أنت متأكد من أنك تريد حذف جميع الأجهزة؟</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::DevicesTree</name>
    <message>
        <location filename="../shell/DevicesTree.cpp" line="+14"/>
        <source>Devices tree</source>
        <translation>شجرة الأجهزة</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::DevicesTreeModel</name>
    <message>
        <location filename="../shell/DevicesTreeModel.cpp" line="+131"/>
        <source>Add, remove and set loads</source>
        <translation>إضافة الأحمال وإزالتها وضبطها</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Add, remove and set amplifiers</source>
        <translation>إضافة المضخّمات وإزالتها وضبطها</translation>
    </message>
    <message>
        <location line="-112"/>
        <location line="+98"/>
        <source>Gadget</source>
        <translation>الأداة</translation>
    </message>
    <message>
        <location line="-96"/>
        <location line="+98"/>
        <source>General parameters</source>
        <translation>المعلمات العامة</translation>
    </message>
    <message>
        <location line="-95"/>
        <location line="+97"/>
        <source>Plant list</source>
        <translation>قائمة المنشآت</translation>
    </message>
    <message>
        <location line="-85"/>
        <location line="+87"/>
        <source>Lighting</source>
        <translation>الإضاءة</translation>
    </message>
    <message>
        <location line="-86"/>
        <location line="+87"/>
        <source>Sensors</source>
        <translation>المستشعرات</translation>
    </message>
    <message>
        <location line="-86"/>
        <location line="+87"/>
        <source>Automation</source>
        <translation>الأتمتة</translation>
    </message>
    <message>
        <location line="-86"/>
        <location line="+87"/>
        <source>Scenarios</source>
        <translation>السيناريوهات</translation>
    </message>
    <message>
        <location line="-86"/>
        <location line="+88"/>
        <source>Thermoregulation</source>
        <translation>التحكم في درجة الحرارة</translation>
    </message>
    <message>
        <location line="-87"/>
        <location line="+90"/>
        <source>Sound system</source>
        <translation>نظام الصوت</translation>
    </message>
    <message>
        <location line="-89"/>
        <location line="+87"/>
        <source>Energy data</source>
        <translation>بيانات الطاقة</translation>
    </message>
    <message>
        <location line="-86"/>
        <location line="+89"/>
        <source>Load management</source>
        <translation>إدارة الأحمال</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>Set the language of the application and the temperature unit that will be displayed</source>
        <translation>اضبط لغة التطبيق ووحدة درجة الحرارة التي سيتم عرضها</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add plant</source>
        <translation>إضافة منشأة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Plant</source>
        <translation>المنشأة</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Remove plant</source>
        <translation>إزالة المنشأة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add, remove and set actuators</source>
        <translation>إضافة المشغّلات وإزالتها وضبطها</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add, remove and set sensors</source>
        <translation>إضافة المستشعرات وإزالتها وضبطها</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add, remove and set shutters</source>
        <translation>إضافة المصاريع وإزالتها وضبطها</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add, remove and set scenarios</source>
        <translation>إضافة السيناريوهات وإزالتها وضبطها</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add, remove and set temperature probes</source>
        <translation>إضافة مجسات الحرارة وإزالتها وضبطها</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add, remove and set energy devices</source>
        <translation>إضافة أجهزة الطاقة وإزالتها وضبطها</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::EditDelegates::BaseDeviceEditDelegate</name>
    <message>
        <location filename="../tables/BaseDeviceEditDelegate.cpp" line="+123"/>
        <source>Maximum allowed characters count for description is %1. The description you entered will be truncated! </source>
        <translation>الحد الأقصى المسموح به لعدد أحرف الوصف هو %1. سيتم اقتطاع الوصف الذي أدخلته! </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::EditDelegates::EconomicEvalDelegate</name>
    <message>
        <location filename="../tables/EconomicEvalDelegate.cpp" line="+46"/>
        <source>Tariff</source>
        <translation>التعرفة</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::EditDelegates::GatewayEditDelegate</name>
    <message>
        <location filename="../tables/GatewayEditDelegate.cpp" line="+34"/>
        <source>Each number of an IP address is at most 255.</source>
        <translation>لا يتجاوز أيّ رقم في عنوان IP القيمة 255.</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::EditDelegates::SoundSystemEditDelegate</name>
    <message>
        <location filename="../tables/SoundSystemEditDelegate.cpp" line="+49"/>
        <source>Sound system type</source>
        <translation>نوع نظام الصوت</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>A sound system of type &quot;%1&quot; takes at most %2 sound sources; this gateway has %3. Switching removes the last %4 of them from the project. Switch the sound system?</source>
        <translation>يقبل نظام الصوت من النوع &quot;%1&quot; %2 من مصادر الصوت كحد أقصى؛ وتحتوي هذه البوابة على %3. سيؤدي التبديل إلى إزالة آخر %4 منها من المشروع. هل تريد تبديل نظام الصوت؟</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No</source>
        <translation>لا</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::EditDelegates::ThermoregCommandEditDelegate</name>
    <message>
        <location filename="../tables/ThermoregCommandEditDelegate.cpp" line="+41"/>
        <source>Address</source>
        <translation>العنوان</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::EditDelegates::ThermoregTemperatureDelegate</name>
    <message>
        <location filename="../tables/ThermoregTemperatureDelegate.cpp" line="+34"/>
        <source>Step</source>
        <translation>الخطوة</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::EditDelegates::ThermoregulationOffCmdDelegate</name>
    <message>
        <location filename="../tables/ThermoregulationOffCmdDelegate.cpp" line="+47"/>
        <source>OFF command address</source>
        <translation>عنوان أمر OFF</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::Editors::AddressEditor</name>
    <message>
        <location filename="../tables/AddressEditor.cpp" line="+20"/>
        <location line="+1"/>
        <source>Address</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Address fields</source>
        <translation>حقول العنوان</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::Editors::BaseEditorDialog</name>
    <message>
        <location filename="../tables/BaseEditorDialog.cpp" line="+27"/>
        <source>Editor</source>
        <translation>المحرر</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Help</source>
        <translation>مساعدة</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+1"/>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Confirm</source>
        <translation>تأكيد</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::Editors::CurrencyEvalEditor</name>
    <message>
        <location filename="../tables/CurrencyEvalEditor.cpp" line="+16"/>
        <source>Currency</source>
        <translation>العملة</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::Editors::DeviceTypeEditor</name>
    <message>
        <location filename="../tables/DeviceTypeEditor.cpp" line="+16"/>
        <source>Device type</source>
        <translation>نوع الجهاز</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::Editors::EconomicEvalEditor</name>
    <message>
        <location filename="../tables/EconomicEvalEditor.cpp" line="+21"/>
        <location line="+1"/>
        <source>Economic evaluation</source>
        <translation>التقييم الاقتصادي</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::Editors::GroupsEditor</name>
    <message>
        <location filename="../tables/GroupsEditor.cpp" line="+15"/>
        <location line="+1"/>
        <source>Groups</source>
        <translation>المجموعات</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::Editors::ScheduledScenarioEditor</name>
    <message>
        <location filename="../tables/ScheduledScenarioEditor.cpp" line="+27"/>
        <location line="+1"/>
        <source>Scheduled scenario</source>
        <translation>سيناريو مجدول</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::Editors::SoundSystemEditor</name>
    <message>
        <location filename="../tables/SoundSystemEditor.cpp" line="+34"/>
        <location line="+1"/>
        <source>Sound sources</source>
        <translation>مصادر الصوت</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Sound system type</source>
        <translation>نوع نظام الصوت</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Type</source>
        <translation>النوع</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+73"/>
        <source>Sound source %1</source>
        <translation>مصدر الصوت %1</translation>
    </message>
    <message>
        <location line="-49"/>
        <source>Maximum number of sound sources is %1</source>
        <translation>الحد الأقصى لعدد مصادر الصوت هو %1</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>There is more than one source with address &quot;%1&quot;</source>
        <translation>يوجد أكثر من مصدر بالعنوان &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::Editors::ThermoregAdvancedEditor</name>
    <message>
        <location filename="../tables/ThermoregAdvancedEditor.cpp" line="+27"/>
        <location line="+1"/>
        <source>Parameters</source>
        <translation>المعلمات</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Temperature</source>
        <translation>درجة الحرارة</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mode</source>
        <translation>الوضع</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fan speed</source>
        <translation>سرعة المروحة</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Swing</source>
        <translation>التأرجح</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::Editors::ThermoregCommandsEditor</name>
    <message>
        <location filename="../tables/ThermoregCommandsEditor.cpp" line="+31"/>
        <location line="+1"/>
        <source>Commands</source>
        <translation>الأوامر</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>OFF command</source>
        <translation>أمر OFF</translation>
    </message>
    <message>
        <location line="+42"/>
        <location line="+43"/>
        <source>Favorite command %1</source>
        <translation>الأمر المفضل %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Maximum number of commands is %1</source>
        <translation>الحد الأقصى لعدد الأوامر هو %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Command</source>
        <translation>الأمر</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::Editors::YesNoEditor</name>
    <message>
        <location filename="../tables/YesNoEditor.cpp" line="+12"/>
        <source>Yes or no</source>
        <translation>نعم أو لا</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::MainWindow</name>
    <message>
        <location filename="../shell/MainWindow.cpp" line="+270"/>
        <source>Activate: make this project the active configuration, which Sentrel loads at its start (%1)</source>
        <translation>تفعيل: اجعل هذا المشروع التكوين النشط الذي يحمّله Sentrel عند بدء تشغيله (%1)</translation>
    </message>
    <message>
        <location line="+547"/>
        <source>The project is activated as shown, with its unsaved changes; activation does not save the project file.</source>
        <translation>يُفعَّل المشروع كما هو معروض، مع تغييراته غير المحفوظة؛ لا يحفظ التفعيل ملف المشروع.</translation>
    </message>
    <message>
        <location line="-754"/>
        <source>LanguageName</source>
        <translation>العربية</translation>
    </message>
    <message>
        <location line="+169"/>
        <source>&amp;File</source>
        <translation>&amp;ملف</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Tools</source>
        <translation>&amp;أدوات</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Info</source>
        <translation>&amp;معلومات</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+24"/>
        <location line="+1"/>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>&amp;New</source>
        <translation>&amp;جديد</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Create a new file</source>
        <translation>إنشاء ملف جديد</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Open...</source>
        <translation>&amp;فتح...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open an existing file</source>
        <translation>فتح ملف موجود</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Save</source>
        <translation>&amp;حفظ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save the document to disk</source>
        <translation>حفظ المستند على القرص</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save &amp;As...</source>
        <translation>حفظ &amp;باسم...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save the document with a new name</source>
        <translation>حفظ المستند باسم جديد</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Import data...</source>
        <translation>&amp;استيراد البيانات...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Import from .kxz file</source>
        <translation>استيراد من ملف ‎.kxz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E&amp;xit</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Exit the application</source>
        <translation>الخروج من التطبيق</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load configuration</source>
        <translation>تحميل التكوين</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Load existing configuration</source>
        <translation>تحميل تكوين موجود</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Activate</source>
        <translation>تفعيل</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Activate current configuration</source>
        <translation>تفعيل التكوين الحالي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About</source>
        <translation>حول</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brand site</source>
        <translation>موقع العلامة التجارية</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open brand site</source>
        <translation>فتح موقع العلامة التجارية</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check for update...</source>
        <translation>التحقق من وجود تحديثات...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Check for update</source>
        <translation>التحقق من وجود تحديثات</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Main tool bar</source>
        <translation>شريط الأدوات الرئيسي</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Open project</source>
        <translation>فتح مشروع</translation>
    </message>
    <message>
        <location line="+48"/>
        <location line="+18"/>
        <source>New project</source>
        <translation>مشروع جديد</translation>
    </message>
    <message>
        <location line="-16"/>
        <location line="+14"/>
        <source>Default project</source>
        <translation>المشروع الافتراضي</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Project: %1</source>
        <translation>المشروع: %1</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>Current configuration has been changed. Do you want to save it?</source>
        <translation>تم تغيير التكوين الحالي. هل تريد حفظه؟</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Don&apos;t save</source>
        <translation>عدم الحفظ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location line="+142"/>
        <location line="+54"/>
        <location line="+237"/>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <location line="-290"/>
        <source>Could not open the specified file!</source>
        <translation>تعذّر فتح الملف المحدد!</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Open configuration</source>
        <translation>فتح التكوين</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>Save Configuration</source>
        <translation>حفظ التكوين</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Could not find active configuration!</source>
        <translation>تعذّر العثور على التكوين النشط!</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Could not replace current temporary configuration! Running application with administrator privileges might solve the problem.</source>
        <translation>تعذّر استبدال التكوين المؤقت الحالي! قد يؤدي تشغيل التطبيق بصلاحيات المسؤول إلى حل المشكلة.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The active configuration can be read by every user of this computer, the gateways&apos; passwords included.</source>
        <translation>يمكن لجميع مستخدمي هذا الحاسوب قراءة التكوين النشط، بما في ذلك كلمات مرور البوابات.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>No configuration to activate!</source>
        <translation>لا يوجد تكوين لتفعيله!</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Activation operation is not allowed when there are errors</source>
        <translation>لا يُسمح بعملية التفعيل عند وجود أخطاء</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>You are going to overwrite the current active configuration. Do you want to continue?</source>
        <translation>أنت على وشك استبدال التكوين النشط الحالي. هل تريد المتابعة؟</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No</source>
        <translation>لا</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Configuration activated successfully!</source>
        <translation>تم تفعيل التكوين بنجاح!</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Could not overwrite previous configuration! Running application with administrator privileges might solve the problem.</source>
        <translation>تعذّر استبدال التكوين السابق! قد يؤدي تشغيل التطبيق بصلاحيات المسؤول إلى حل المشكلة.</translation>
    </message>
    <message>
        <location line="-237"/>
        <source>Could not write in the specified file! Running application with administrator privileges might solve the problem.</source>
        <translation>تعذّرت الكتابة في الملف المحدد! قد يؤدي تشغيل التطبيق بصلاحيات المسؤول إلى حل المشكلة.</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::ProjectActivator</name>
    <message>
        <location filename="../shell/ProjectActivator.cpp" line="+60"/>
        <source>Authenticate as superuser/root/administrator user</source>
        <translation>المصادقة كمستخدم خارق/root/مسؤول</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password:</source>
        <translation>كلمة المرور:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Creating path for the default configuration ...</source>
        <translation>جارٍ إنشاء المسار للتكوين الافتراضي ...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Copying the default configuration ...</source>
        <translation>جارٍ نسخ التكوين الافتراضي ...</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::Prompter</name>
    <message>
        <location filename="../common/Prompter.cpp" line="+97"/>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 موجود بالفعل.
هل تريد استبداله؟</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No</source>
        <translation>لا</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::TableModels::AddressTreeModel</name>
    <message>
        <location filename="../tables/AddressTreeModel.cpp" line="+50"/>
        <source>NBS Address</source>
        <translation>عنوان NBS</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>PL</source>
        <translation>PL</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Level</source>
        <translation>المستوى</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Interface address</source>
        <translation>عنوان الواجهة</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::TableModels::AmplifierAddressModel</name>
    <message>
        <location filename="../tables/AmplifierAddressModel.cpp" line="+30"/>
        <location line="+59"/>
        <source>Multimedia Address</source>
        <translation>عنوان الوسائط المتعددة</translation>
    </message>
    <message>
        <location line="-55"/>
        <location line="+56"/>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <location line="-51"/>
        <location line="+52"/>
        <source>PF</source>
        <translation>PF</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Insert multimedia address (A, PF)</source>
        <translation>أدخل عنوان الوسائط المتعددة (A, PF)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter value of A configurator</source>
        <translation>أدخل قيمة المُهيِّئ A</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter value of PF configurator</source>
        <translation>أدخل قيمة المُهيِّئ PF</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::TableModels::BaseAddressTreeModel</name>
    <message>
        <location filename="../tables/BaseAddressTreeModel.cpp" line="+102"/>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enter value of A configurator</source>
        <translation>أدخل قيمة المُهيِّئ A</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PL</source>
        <translation>PL</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enter value of PL configurator</source>
        <translation>أدخل قيمة المُهيِّئ PL</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Level</source>
        <translation>المستوى</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enter value of Level configurator</source>
        <translation>أدخل قيمة مُهيِّئ المستوى</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Interface address</source>
        <translation>عنوان الواجهة</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enter value of Interface address configurator</source>
        <translation>أدخل قيمة مُهيِّئ عنوان الواجهة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scenario level</source>
        <translation>مستوى السيناريو</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Set scenario level</source>
        <translation>اضبط مستوى السيناريو</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scenario number</source>
        <translation>رقم السيناريو</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Set scenario number</source>
        <translation>اضبط رقم السيناريو</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::TableModels::BaseTableModel</name>
    <message>
        <location filename="../tables/BaseTableModel.cpp" line="+79"/>
        <location line="+136"/>
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <location line="-135"/>
        <location line="+7"/>
        <location line="+127"/>
        <source>Type</source>
        <translation>النوع</translation>
    </message>
    <message>
        <location line="-133"/>
        <source>Address</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+134"/>
        <source>PUL</source>
        <translation>PUL</translation>
    </message>
    <message>
        <location line="-133"/>
        <location line="+135"/>
        <source>Groups</source>
        <translation>المجموعات</translation>
    </message>
    <message>
        <location line="-134"/>
        <source>Fancoil</source>
        <translation>وحدة ملف المروحة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Commands/Parameters</source>
        <translation>الأوامر/المعلمات</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unit</source>
        <translation>الوحدة</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Economic evaluation</source>
        <translation>التقييم الاقتصادي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Central unit presence</source>
        <translation>وجود وحدة مركزية</translation>
    </message>
    <message>
        <location line="+124"/>
        <source>NBS Address</source>
        <translation>عنوان NBS</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Set device address</source>
        <translation>اضبط عنوان الجهاز</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select device type</source>
        <translation>اختر نوع الجهاز</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set device description</source>
        <translation>اضبط وصف الجهاز</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set PUL configurator value</source>
        <translation>اضبط قيمة المُهيِّئ PUL</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Set groups that this device belongs to</source>
        <translation>اضبط المجموعات التي ينتمي إليها هذا الجهاز</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::TableModels::EconomicEvalTableModel</name>
    <message>
        <location filename="../tables/EconomicEvalTableModel.cpp" line="+136"/>
        <source>Presence</source>
        <translation>الوجود</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Set whether economic evaluation will be shown</source>
        <translation>حدّد ما إذا كان سيتم عرض التقييم الاقتصادي</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Currency</source>
        <translation>العملة</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Set the currency</source>
        <translation>اضبط العملة</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tariff</source>
        <translation>التعرفة</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Set the tariff</source>
        <translation>اضبط التعرفة</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::TableModels::EnergyTableModel</name>
    <message>
        <location filename="../tables/EnergyTableModel.cpp" line="+54"/>
        <source>Family</source>
        <translation>الفئة</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::TableModels::GatewayTreeModel</name>
    <message>
        <location filename="../tables/GatewayTreeModel.cpp" line="+78"/>
        <location line="+134"/>
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <location line="-133"/>
        <location line="+135"/>
        <source>Address type</source>
        <translation>نوع العنوان</translation>
    </message>
    <message>
        <location line="-134"/>
        <location line="+137"/>
        <source>IP Address</source>
        <translation>عنوان IP</translation>
    </message>
    <message>
        <location line="-136"/>
        <location line="+138"/>
        <source>Univocal Code</source>
        <translation>الرمز الفريد</translation>
    </message>
    <message>
        <location line="-137"/>
        <location line="+139"/>
        <source>QUORIN Password</source>
        <translation>كلمة مرور QUORIN</translation>
    </message>
    <message>
        <location line="-138"/>
        <location line="+142"/>
        <source>Viewer</source>
        <translation>العرض</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Set the name of the plant</source>
        <translation>اضبط اسم المنشأة</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Choose between static and dynamic (UPnP) IP address </source>
        <translation>اختر بين عنوان IP ثابت وديناميكي (UPnP) </translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Set IP address of WebServer</source>
        <translation> اضبط عنوان IP لـ WebServer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Set Univocal Code of WebServer</source>
        <translation>اضبط الرمز الفريد لـ WebServer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Set Quorinet password. It must be 5 to 9 characters long. Only digits are allowed.</source>
        <translation>اضبط كلمة مرور Quorinet. يجب أن يتراوح طولها بين 5 و9 أحرف. يُسمح بالأرقام فقط.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Set whether WebServer will be visible in the application</source>
        <translation>حدّد ما إذا كان WebServer سيظهر في التطبيق</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::TableModels::GenParametersModel</name>
    <message>
        <location filename="../tables/GenParametersModel.cpp" line="+29"/>
        <location line="+93"/>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <location line="-91"/>
        <location line="+93"/>
        <source>Temperature</source>
        <translation>درجة الحرارة</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Set the language of the application</source>
        <translation>اضبط لغة التطبيق</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Set the temperature unit that will be displayed</source>
        <translation>اضبط وحدة درجة الحرارة التي سيتم عرضها</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::TableModels::ScenarioAddressTableModel</name>
    <message>
        <location filename="../tables/ScenarioAddressTableModel.cpp" line="+41"/>
        <source>Scenario command</source>
        <translation>أمر السيناريو</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Scenario number</source>
        <translation>رقم السيناريو</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PL</source>
        <translation>PL</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Level</source>
        <translation>المستوى</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interface address</source>
        <translation>عنوان الواجهة</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::TableModels::ScenarioItemModel</name>
    <message>
        <location filename="../tables/ScenarioItemModel.cpp" line="+178"/>
        <source>Presence</source>
        <translation>الوجود</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Set whether scenario is available</source>
        <translation>حدّد ما إذا كان السيناريو متاحًا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Command type</source>
        <translation>نوع الأمر</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Set the command type</source>
        <translation>اضبط نوع الأمر</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Address</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Set the NBS Address</source>
        <translation>اضبط عنوان NBS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Button number</source>
        <translation>رقم الزر</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::TableModels::ScenarioPlusAddressModel</name>
    <message>
        <location filename="../tables/ScenarioPlusAddressModel.cpp" line="+38"/>
        <source>Scenario PLUS command</source>
        <translation>أمر سيناريو PLUS</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Level</source>
        <translation>المستوى</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+31"/>
        <source>Address</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Set the address of the Scenario PLUS</source>
        <translation>اضبط عنوان سيناريو PLUS</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::TableModels::ScenariosTableModel</name>
    <message>
        <location filename="../tables/ScenariosTableModel.cpp" line="+42"/>
        <source>Parameters</source>
        <translation>المعلمات</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::TableModels::ScheduledCENAddressModel</name>
    <message>
        <location filename="../tables/ScheduledCENAddressModel.cpp" line="+40"/>
        <source>CEN command address</source>
        <translation>عنوان أمر CEN</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PL</source>
        <translation>PL</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Level</source>
        <translation>المستوى</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interface address</source>
        <translation>عنوان الواجهة</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::TableModels::SoundSourceDeviceModel</name>
    <message>
        <location filename="../tables/SoundSourceDeviceModel.cpp" line="+140"/>
        <source>Address</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Assign an address to the sound source</source>
        <translation>عيّن عنوانًا لمصدر الصوت</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Set the description of the sound source</source>
        <translation>اضبط وصف مصدر الصوت</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Type</source>
        <translation>النوع</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Choose the proper source type</source>
        <translation>اختر نوع المصدر المناسب</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::TableModels::SoundSystemModel</name>
    <message>
        <location filename="../tables/SoundSystemModel.cpp" line="+38"/>
        <location line="+18"/>
        <location line="+139"/>
        <source>Type</source>
        <translation>النوع</translation>
    </message>
    <message>
        <location line="-155"/>
        <location line="+17"/>
        <location line="+139"/>
        <source>Sources</source>
        <translation>المصادر</translation>
    </message>
    <message>
        <location line="-45"/>
        <source>No source configured</source>
        <translation>لم يتم تكوين أي مصدر</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 source(s) configured</source>
        <translation>عدد المصادر المكوّنة: %1</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Set the type of the sound system</source>
        <translation>اضبط نوع نظام الصوت</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set the sources of the sound system</source>
        <translation>اضبط مصادر نظام الصوت</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::TableModels::TempSensorExtAddressModel</name>
    <message>
        <location filename="../tables/TempSensorExtAddressModel.cpp" line="+31"/>
        <source>NBS Address</source>
        <translation>عنوان NBS</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+20"/>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enter value of N configurator</source>
        <translation>أدخل قيمة المُهيِّئ N</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::TableModels::TempSensorNAddressModel</name>
    <message>
        <location filename="../tables/TempSensorNAddressModel.cpp" line="+27"/>
        <source>NBS Address</source>
        <translation>عنوان NBS</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+23"/>
        <source>ZA</source>
        <translation>ZA</translation>
    </message>
    <message>
        <location line="-21"/>
        <location line="+22"/>
        <source>ZB</source>
        <translation>ZB</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Enter value of ZA configurator</source>
        <translation>أدخل قيمة المُهيِّئ ZA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter value of ZB configurator</source>
        <translation>أدخل قيمة المُهيِّئ ZB</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::TableModels::ThermoregFanModel</name>
    <message>
        <location filename="../tables/ThermoregFanModel.cpp" line="+34"/>
        <source>Automatic</source>
        <translation>تلقائي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High</source>
        <translation>عالية</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Medium</source>
        <translation>متوسطة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low</source>
        <translation>منخفضة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Silent</source>
        <translation>صامتة</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::TableModels::ThermoregModeModel</name>
    <message>
        <location filename="../tables/ThermoregModeModel.cpp" line="+35"/>
        <source>Off</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Automatic</source>
        <translation>تلقائي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cooling</source>
        <translation>تبريد</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heating</source>
        <translation>تدفئة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dry</source>
        <translation>تجفيف</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fan</source>
        <translation>تهوية</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::TableModels::ThermoregNotControlledAddrModel</name>
    <message>
        <location filename="../tables/ThermoregNotControlledAddrModel.cpp" line="+17"/>
        <source>Slave</source>
        <translation>التابع</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>NBS Address</source>
        <translation>عنوان NBS</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+26"/>
        <source>ZA</source>
        <translation>ZA</translation>
    </message>
    <message>
        <location line="-24"/>
        <location line="+25"/>
        <source>ZB</source>
        <translation>ZB</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Enter value of ZA configurator</source>
        <translation>أدخل قيمة المُهيِّئ ZA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter value of ZB configurator</source>
        <translation>أدخل قيمة المُهيِّئ ZB</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter value of %1 configurator</source>
        <translation>أدخل قيمة المُهيِّئ %1</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::TableModels::ThermoregSwingModel</name>
    <message>
        <location filename="../tables/ThermoregSwingModel.cpp" line="+24"/>
        <source>Presence</source>
        <translation>الوجود</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>On</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Off</source>
        <translation>إيقاف</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::TableModels::ThermoregTemperatureEditModel</name>
    <message>
        <location filename="../tables/ThermoregTemperatureEditModel.cpp" line="+45"/>
        <source>Min (%1C)</source>
        <translation>الحد الأدنى (%1C)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Max (%1C)</source>
        <translation>الحد الأقصى (%1C)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Step</source>
        <translation>الخطوة</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Set the mininum allowed temperature</source>
        <translation>اضبط أدنى درجة حرارة مسموح بها</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set the maximum allowed temperature</source>
        <translation>اضبط أقصى درجة حرارة مسموح بها</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set temperature change step</source>
        <translation>اضبط خطوة تغيير درجة الحرارة</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::TableModels::ThermoregulationCommandModel</name>
    <message>
        <location filename="../tables/ThermoregulationCommandModel.cpp" line="+62"/>
        <location line="+54"/>
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <location line="-52"/>
        <location line="+54"/>
        <source>Address</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Set the description of the command</source>
        <translation>اضبط وصف الأمر</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Assign an address to the command</source>
        <translation>عيّن عنوانًا للأمر</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::TableModels::ThermoregulationOffCmdModel</name>
    <message>
        <location filename="../tables/ThermoregulationOffCmdModel.cpp" line="+55"/>
        <location line="+73"/>
        <source>Show OFF command</source>
        <translation>إظهار أمر OFF</translation>
    </message>
    <message>
        <location line="-71"/>
        <location line="+73"/>
        <source>OFF command address</source>
        <translation>عنوان أمر OFF</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::TableModels::ThermoregulationTableModel</name>
    <message>
        <location filename="../tables/ThermoregulationTableModel.cpp" line="+75"/>
        <source>%1 command(s) configured</source>
        <translation>عدد الأوامر المكوّنة: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Min - %1, Max - %2, Step - %3</source>
        <translation>الحد الأدنى - %1، الحد الأقصى - %2، الخطوة - %3</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../shell/AdminConfigurator.cpp" line="-182"/>
        <source>Actuator</source>
        <translation>مشغّل</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sensor</source>
        <translation>مستشعر</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Shutter</source>
        <translation>مصراع</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Scenario</source>
        <translation>سيناريو</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Probe</source>
        <translation>مجس</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Amplifier</source>
        <translation>مضخّم</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Interface</source>
        <translation>واجهة</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Load</source>
        <translation>حمل</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>WebServer</source>
        <translation>WebServer</translation>
    </message>
    <message>
        <location filename="../tables/GroupsEditor.cpp" line="+6"/>
        <source>Group </source>
        <translation>المجموعة </translation>
    </message>
    <message>
        <location filename="../tables/EconomicEvalTableModel.cpp" line="-72"/>
        <location filename="../tables/ScenarioItemModel.cpp" line="-120"/>
        <source>Presence</source>
        <translation>الوجود</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Currency</source>
        <translation>العملة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tariff</source>
        <translation>التعرفة</translation>
    </message>
    <message>
        <location filename="../tables/ScenarioItemEditDelegate.cpp" line="+28"/>
        <location filename="../tables/ScenarioItemModel.cpp" line="+10"/>
        <source>No</source>
        <translation>لا</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../tables/ScenarioItemModel.cpp" line="+0"/>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <location line="+8"/>
        <location filename="../tables/ScenarioItemModel.cpp" line="+5"/>
        <source>CEN</source>
        <translation>CEN</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../tables/ScenarioItemModel.cpp" line="-1"/>
        <source>CEN PLUS</source>
        <translation>CEN PLUS</translation>
    </message>
    <message>
        <location filename="../tables/ScenarioItemModel.cpp" line="-13"/>
        <source>Command type</source>
        <translation>نوع الأمر</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../tables/SoundSourceDeviceModel.cpp" line="-88"/>
        <source>Address</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Button number</source>
        <translation>رقم الزر</translation>
    </message>
    <message>
        <location filename="../tables/ScheduledScenarioEditor.cpp" line="+2"/>
        <source>Enable</source>
        <translation>تمكين</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disable</source>
        <translation>تعطيل</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start</source>
        <translation>بدء</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <location filename="../tables/SoundSourceDeviceModel.cpp" line="+1"/>
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type</source>
        <translation>النوع</translation>
    </message>
    <message>
        <location filename="../tables/SoundSourceEditDelegate.cpp" line="+73"/>
        <location filename="../tables/SoundSystemEditor.cpp" line="-72"/>
        <source>Sound source</source>
        <translation>مصدر الصوت</translation>
    </message>
</context>
</TS>
