<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>Kelvora::Devices::ConfigUtilities</name>
    <message>
        <location filename="../ConfigUtilities.cpp" line="+29"/>
        <location line="+59"/>
        <source>General</source>
        <translation>عام</translation>
    </message>
    <message>
        <location line="-57"/>
        <location line="+59"/>
        <source>Area %1</source>
        <translation>المنطقة %1</translation>
    </message>
    <message>
        <location line="-57"/>
        <source>Group %1</source>
        <translation>المجموعة %1</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Groups</source>
        <translation>المجموعات</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Address</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Slave</source>
        <translation>تابع</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Source %1</source>
        <translation>المصدر %1</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Private riser</source>
        <translation>عمود صاعد خاص</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Local bus</source>
        <translation>ناقل محلي</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>True</source>
        <translation>صحيح</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>False</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No</source>
        <translation>لا</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Enabled</source>
        <translation>مُفعَّل</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Disabled</source>
        <translation>مُعطَّل</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Scenario %1</source>
        <translation>السيناريو %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Level %1</source>
        <translation>المستوى %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Enable</source>
        <translation>تفعيل</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Disable</source>
        <translation>تعطيل</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Start</source>
        <translation>بدء</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No commands</source>
        <translation>لا توجد أوامر</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Multichannel</source>
        <translation>متعدد القنوات</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Basic</source>
        <translation>أساسي</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Dynamic (UPnP)</source>
        <translation>ديناميكي (UPnP)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Static</source>
        <translation>ثابت</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Fahrenheit</source>
        <translation>فهرنهايت</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Celsius</source>
        <translation>مئوية</translation>
    </message>
</context>
<context>
    <name>Kelvora::Devices::Configuration</name>
    <message>
        <location filename="../Configuration.cpp" line="+316"/>
        <source>the id %1 is not a positive number</source>
        <translation>المعرّف %1 ليس عددًا موجبًا</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the id %1 is used twice</source>
        <translation>المعرّف %1 مستخدم مرتين</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the gateway %1 does not exist</source>
        <translation>البوابة %1 غير موجودة</translation>
    </message>
</context>
<context>
    <name>Kelvora::Devices::Serialization::SafeFileWriter</name>
    <message>
        <location filename="../Serialization/SafeFileWriter.cpp" line="+27"/>
        <source>No file name was given.</source>
        <translation>لم يُحدَّد اسم ملف.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&quot;%1&quot; is a folder.</source>
        <translation>&quot;%1&quot; مجلد.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Could not create the folder &quot;%1&quot;.</source>
        <translation>تعذّر إنشاء المجلد &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Could not open &quot;%1&quot; for writing: %2</source>
        <translation>تعذّر فتح &quot;%1&quot; للكتابة: %2</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Could not write &quot;%1&quot;: only %2 of %3 bytes were written (%4).</source>
        <translation>تعذّرت كتابة &quot;%1&quot;: كُتب %2 بايت فقط من %3 (%4).</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Could not write &quot;%1&quot;: %2</source>
        <translation>تعذّرت كتابة &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>Kelvora::Devices::Serialization::UserConfigurationXmlSerializer</name>
    <message>
        <location filename="../Serialization/UserConfigurationXmlSerializer.cpp" line="+65"/>
        <source>is neither true nor false</source>
        <translation>ليست true ولا false</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>is missing</source>
        <translation>مفقودة</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>is not a number from %1 to %2</source>
        <translation>ليست عددًا من %1 إلى %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Element &lt;%1&gt;, line %2: attribute &quot;%3&quot; %4.</source>
        <translation>العنصر &lt;%1&gt;، السطر %2: الخاصية &quot;%3&quot; %4.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Element &lt;%1&gt;, line %2: attribute &quot;%3&quot; is not an id.</source>
        <translation>العنصر &lt;%1&gt;، السطر %2: الخاصية &quot;%3&quot; ليست معرّفًا.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Element &lt;%1&gt;, line %2: &quot;%3&quot; is not a number.</source>
        <translation>العنصر &lt;%1&gt;، السطر %2: &quot;%3&quot; ليس عددًا.</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>The file &quot;%1&quot; does not exist.</source>
        <translation>الملف &quot;%1&quot; غير موجود.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not open &quot;%1&quot;: %2</source>
        <translation>تعذّر فتح &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&quot;%1&quot; is not a valid XML file (line %2, column %3: %4).</source>
        <translation>&quot;%1&quot; ليس ملف XML صالحًا (السطر %2، العمود %3: %4).</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Element &lt;%1&gt;, line %2: not a user settings file.</source>
        <translation>العنصر &lt;%1&gt;، السطر %2: ليس ملف إعدادات مستخدم.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Element &lt;%1&gt;, line %2: unknown format version &quot;%3&quot;.</source>
        <translation>العنصر &lt;%1&gt;، السطر %2: إصدار تنسيق غير معروف &quot;%3&quot;.</translation>
    </message>
</context>
<context>
    <name>Kelvora::Devices::Serialization::XmlSerializer</name>
    <message>
        <location filename="../Serialization/XmlSerializer.cpp" line="+97"/>
        <source>%1: element &lt;%2&gt;, line %3: %4</source>
        <translation>%1: العنصر &lt;%2&gt;، السطر %3: %4</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>attribute &quot;%1&quot; %2</source>
        <translation>الخاصية &quot;%1&quot; %2</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+34"/>
        <location line="+19"/>
        <source>is missing</source>
        <translation>مفقودة</translation>
    </message>
    <message>
        <location line="-44"/>
        <source>is %1, out of the range %2 to %3</source>
        <translation>قيمتها %1، خارج النطاق من %2 إلى %3</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>is neither true nor false</source>
        <translation>ليست true ولا false</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>holds &quot;%1&quot;, not a number from %2 to %3</source>
        <translation>تحتوي &quot;%1&quot;، وليس عددًا من %2 إلى %3</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>is %1, not a type of this family</source>
        <translation>قيمتها %1، وليست نوعًا من هذه الفئة</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+187"/>
        <location line="+81"/>
        <source>unexpected element</source>
        <translation>عنصر غير متوقع</translation>
    </message>
    <message>
        <location line="-237"/>
        <location line="+248"/>
        <source>the command id %1 is used twice</source>
        <translation>معرّف الأمر %1 مستخدم مرتين</translation>
    </message>
    <message>
        <location line="-240"/>
        <source>the id %1 is used twice</source>
        <translation>المعرّف %1 مستخدم مرتين</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>is %1, not a page type</source>
        <translation>قيمتها %1، وليست نوع صفحة</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+2"/>
        <source>%1 is used twice</source>
        <translation>%1 مستخدم مرتين</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>is &quot;%1&quot;, not a known role</source>
        <translation>قيمتها &quot;%1&quot;، وليست دورًا معروفًا</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;%1&quot; is given twice</source>
        <translation>&quot;%1&quot; محدد مرتين</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>the OFF command is given twice</source>
        <translation>أمر الإيقاف محدد مرتين</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>more than %1 commands</source>
        <translation>أكثر من %1 أوامر</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>%1: line %2: not a project file (%3)</source>
        <translation>%1: السطر %2: ليس ملف مشروع (%3)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>no element</source>
        <translation>لا يوجد عنصر</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>not a project file</source>
        <translation>ليس ملف مشروع</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>is %1: the file was written by a newer version of the program</source>
        <translation>قيمتها %1: كُتب الملف بإصدار أحدث من البرنامج</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>is %1, an unknown format</source>
        <translation>قيمتها %1، وهو تنسيق غير معروف</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>is not a project id</source>
        <translation>ليست معرّف مشروع</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>given twice</source>
        <translation>محدد مرتين</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>unknown element</source>
        <translation>عنصر غير معروف</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>unexpected element after the project</source>
        <translation>عنصر غير متوقع بعد المشروع</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1: line %2, column %3: the file is not well-formed XML (%4)</source>
        <translation>%1: السطر %2، العمود %3: الملف ليس XML سليم البنية (%4)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1: line %2: the file could not be read</source>
        <translation>%1: السطر %2: تعذّرت قراءة الملف</translation>
    </message>
    <message>
        <location line="+169"/>
        <source>%1: the file is %2 MB, larger than a project file can be (at most %3 MB).</source>
        <translation>%1: حجم الملف %2 ميغابايت، وهو أكبر مما يمكن أن يكون عليه ملف المشروع (%3 ميغابايت على الأكثر).</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>Could not open &quot;%1&quot;: it is a link that leads to no file (its target is missing, or the links form a loop).</source>
        <translation>تعذّر فتح &quot;%1&quot;: إنه رابط لا يؤدي إلى أي ملف (هدفه مفقود، أو أن الروابط تشكّل حلقة).</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Could not open &quot;%1&quot;: it is a folder, not a project file.</source>
        <translation>تعذّر فتح &quot;%1&quot;: إنه مجلد وليس ملف مشروع.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not open &quot;%1&quot;: it is not a regular file.</source>
        <translation>تعذّر فتح &quot;%1&quot;: إنه ليس ملفًا عاديًا.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not open &quot;%1&quot;: %2</source>
        <translation>تعذّر فتح &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>The file &quot;%1&quot; does not exist.</source>
        <translation>الملف &quot;%1&quot; غير موجود.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Could not read &quot;%1&quot;: %2</source>
        <translation>تعذّرت قراءة &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>project</source>
        <translation>المشروع</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1: line %2, column %3: the text is not valid UTF-8 (byte 0x%4), which a project file must be</source>
        <translation>%1: السطر %2، العمود %3: النص ليس UTF-8 صالحًا (البايت 0x%4)، وهو ما يجب أن يكون عليه ملف المشروع</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>No project to write.</source>
        <translation>لا يوجد مشروع للكتابة.</translation>
    </message>
</context>
<context>
    <name>Kelvora::Devices::StringConsts</name>
    <message>
        <location filename="../StringConsts.cpp" line="+24"/>
        <source>Scenario module</source>
        <translation>وحدة السيناريوهات</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Scenario PLUS</source>
        <translation>سيناريو PLUS</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dimmer 100 steps</source>
        <translation>مخفّت 100 درجة</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dimmer 10 steps</source>
        <translation>مخفّت 10 درجات</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>On/off actuator</source>
        <translation>مشغّل تشغيل/إيقاف</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dimmer</source>
        <translation>مخفّت</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shutter</source>
        <translation>مصراع</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Motor</source>
        <translation>محرك</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Air conditioner (basic)</source>
        <translation>مكيّف هواء (أساسي)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Air conditioner (advanced)</source>
        <translation>مكيّف هواء (متقدم)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Electricity meter</source>
        <translation>عدّاد كهرباء</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Water meter</source>
        <translation>عدّاد مياه</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Gas meter</source>
        <translation>عدّاد غاز</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Domestic hot water meter</source>
        <translation>عدّاد المياه الساخنة المنزلية</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Heating/cooling meter</source>
        <translation>عدّاد التدفئة/التبريد</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>External probe</source>
        <translation>مجس خارجي</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Probe</source>
        <translation>مجس</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zone (99 zones unit)</source>
        <translation>منطقة (وحدة 99 منطقة)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zone (4 zones unit)</source>
        <translation>منطقة (وحدة 4 مناطق)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Scheduled scenario</source>
        <translation>سيناريو مجدول</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Load</source>
        <translation>حمل</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Load with economic evaluation</source>
        <translation>حمل مع تقييم اقتصادي</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Light sensor</source>
        <translation>مستشعر الإضاءة</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Presence sensor</source>
        <translation>مستشعر الحضور</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Presence and light sensor</source>
        <translation>مستشعر الحضور والإضاءة</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Gateway</source>
        <translation>بوابة</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Radio tuner</source>
        <translation>موالف راديو</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Player</source>
        <translation>مشغّل وسائط</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Amplifier</source>
        <translation>مضخّم</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Auxiliary source</source>
        <translation>مصدر إضافي</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unknown</source>
        <translation>غير معروف</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>kWh</source>
        <translation>ك.و.س</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>m³</source>
        <translation>م³</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>l</source>
        <translation>لتر</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>dal</source>
        <translation>دكالتر</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>hl</source>
        <translation>هكتولتر</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ft³</source>
        <translation>قدم³</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>yd³</source>
        <translation>ياردة³</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>gal (US)</source>
        <translation>غالون (أمريكي)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>gal (UK)</source>
        <translation>غالون (بريطاني)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>kW</source>
        <translation>ك.و</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Production</source>
        <translation>الإنتاج</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Consumption</source>
        <translation>الاستهلاك</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>EUR</source>
        <translation>يورو</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>USD</source>
        <translation>دولار أمريكي</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>GBP</source>
        <translation>جنيه إسترليني</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CHF</source>
        <translation>فرنك سويسري</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>JPY</source>
        <translation>ين ياباني</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CNY</source>
        <translation>يوان صيني</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>RUB</source>
        <translation>روبل روسي</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PLN</source>
        <translation>زلوتي بولندي</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CZK</source>
        <translation>كرونة تشيكية</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>HUF</source>
        <translation>فورنت مجري</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SEK</source>
        <translation>كرونة سويدية</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>NOK</source>
        <translation>كرونة نرويجية</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>TRY</source>
        <translation>ليرة تركية</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>INR</source>
        <translation>روبية هندية</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>BRL</source>
        <translation>ريال برازيلي</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>AED</source>
        <translation>درهم إماراتي</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ZAR</source>
        <translation>راند جنوب أفريقي</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Electricity</source>
        <translation>الكهرباء</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Water</source>
        <translation>المياه</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Gas</source>
        <translation>الغاز</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Domestic hot water</source>
        <translation>المياه الساخنة المنزلية</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Heating/cooling</source>
        <translation>التدفئة/التبريد</translation>
    </message>
</context>
<context>
    <name>Kelvora::Devices::ThermoregulationDevice</name>
    <message>
        <location filename="../ThermoregulationDevice.cpp" line="+213"/>
        <source>OFF</source>
        <translation>إيقاف</translation>
    </message>
</context>
<context>
    <name>Kelvora::Devices::Validation::ConfigurationValidator</name>
    <message>
        <location filename="../Validation/ConfigurationValidator.cpp" line="+46"/>
        <source>lights</source>
        <translation>أجهزة إضاءة</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>shutters</source>
        <translation>مصاريع</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>scenarios</source>
        <translation>سيناريوهات</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>thermoregulation devices</source>
        <translation>أجهزة التحكم في درجة الحرارة</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>sensors</source>
        <translation>مستشعرات</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>gateways</source>
        <translation>بوابات</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>sound sources</source>
        <translation>مصادر صوت</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>amplifiers</source>
        <translation>مضخّمات</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>energy meters</source>
        <translation>عدّادات طاقة</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>loads</source>
        <translation>أحمال</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>devices</source>
        <translation>أجهزة</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>The project has no gateway.</source>
        <translation>لا توجد بوابة في المشروع.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Gateway %1 is found by discovery but has no univocal code.</source>
        <translation>البوابة %1 يُعثر عليها بالاكتشاف لكن ليس لها رمز فريد.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Gateway %1 has no valid IP address.</source>
        <translation>ليس للبوابة %1 عنوان IP صالح.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The password of gateway %1 must be 5 to 9 digits.</source>
        <translation>يجب أن تتكون كلمة مرور البوابة %1 من 5 إلى 9 أرقام.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 gateways use the IP address %2.</source>
        <translation>%1 بوابات تستخدم عنوان IP %2.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 gateways use the univocal code %2.</source>
        <translation>%1 بوابات تستخدم الرمز الفريد %2.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Device %1 has an address or settings that its type does not allow.</source>
        <translation>للجهاز %1 عنوان أو إعدادات لا يسمح بها نوعه.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Device %1 has no description.</source>
        <translation>ليس للجهاز %1 وصف.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>A command of %1 has the id %2, which is already used.</source>
        <translation>أحد أوامر %1 له المعرّف %2 المستخدم من قبل.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Air conditioner %1 has no command.</source>
        <translation>ليس لمكيّف الهواء %1 أي أمر.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>These devices share one address: %1.</source>
        <translation>تتشارك هذه الأجهزة عنوانًا واحدًا: %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 devices share one address: %2 and %3 others.</source>
        <translation>تتشارك %1 أجهزة عنوانًا واحدًا: %2 و%3 أجهزة أخرى.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The project has %1 %2; at most %3 are allowed.</source>
        <translation>في المشروع %1 %2؛ والحد الأقصى المسموح %3.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Gateway %1 has %2 sound sources; its sound system takes %3.</source>
        <translation>للبوابة %1 عدد %2 من مصادر الصوت؛ ونظامها الصوتي يقبل %3.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Gateway %1 has no devices.</source>
        <translation>لا توجد أجهزة في البوابة %1.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The configuration has errors. Please correct them with the configurator and activate it again.</source>
        <translation>يحتوي الإعداد على أخطاء. يُرجى تصحيحها باستخدام أداة الإعداد ثم تفعيله من جديد.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../ConfigPage.cpp" line="+47"/>
        <source>Lights</source>
        <translation>الإضاءة</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Scenarios</source>
        <translation>السيناريوهات</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shutters</source>
        <translation>المصاريع</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Presence sensors</source>
        <translation>مستشعرات الحضور</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Light sensors</source>
        <translation>مستشعرات الإضاءة</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Thermoregulation</source>
        <translation>التحكم في درجة الحرارة</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Gateways</source>
        <translation>البوابات</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sound system</source>
        <translation>نظام الصوت</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Energy</source>
        <translation>الطاقة</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Load management</source>
        <translation>إدارة الأحمال</translation>
    </message>
</context>
</TS>
