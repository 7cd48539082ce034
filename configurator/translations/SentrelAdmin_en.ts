<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Kelvora::Configurator::AdminConfigurator</name>
    <message>
        <location filename="../shell/AdminConfigurator.cpp" line="+146"/>
        <location line="+438"/>
        <source>Devices table</source>
        <translation>Devices table</translation>
    </message>
    <message>
        <location line="-437"/>
        <location line="+438"/>
        <source>Sound system</source>
        <translation>Sound system</translation>
    </message>
    <message>
        <location line="-437"/>
        <location line="+438"/>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <location line="-437"/>
        <location line="+438"/>
        <source>Validation results</source>
        <translation>Validation results</translation>
    </message>
    <message>
        <location line="-437"/>
        <location line="+438"/>
        <source>Device commands</source>
        <translation>Device commands</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove All</source>
        <translation>Remove All</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move Up</source>
        <translation>Move Up</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move Down</source>
        <translation>Move Down</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Maximum allowed devices per page is %1</source>
        <translation>Maximum allowed devices per page is %1</translation>
    </message>
    <message>
        <location line="+103"/>
        <source>Are you sure you want to delete selected devices?</source>
        <translation>Are you sure you want to delete selected devices?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Are you sure you want to delete &quot;%1&quot; device?</source>
        <translation>Are you sure you want to delete &quot;%1&quot; device?</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Are you sure you want to delete all devices?</source>
        <translation>Are you sure you want to delete all devices?</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::DevicesTree</name>
    <message>
        <location filename="../shell/DevicesTree.cpp" line="+14"/>
        <source>Devices tree</source>
        <translation>Devices tree</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::DevicesTreeModel</name>
    <message>
        <location filename="../shell/DevicesTreeModel.cpp" line="+131"/>
        <source>Add, remove and set loads</source>
        <translation>Add, remove and set loads</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Add, remove and set amplifiers</source>
        <translation>Add, remove and set amplifiers</translation>
    </message>
    <message>
        <location line="-112"/>
        <location line="+98"/>
        <source>Gadget</source>
        <translation>Gadget</translation>
    </message>
    <message>
        <location line="-96"/>
        <location line="+98"/>
        <source>General parameters</source>
        <translation>General parameters</translation>
    </message>
    <message>
        <location line="-95"/>
        <location line="+97"/>
        <source>Plant list</source>
        <translation>Plant list</translation>
    </message>
    <message>
        <location line="-85"/>
        <location line="+87"/>
        <source>Lighting</source>
        <translation>Lighting</translation>
    </message>
    <message>
        <location line="-86"/>
        <location line="+87"/>
        <source>Sensors</source>
        <translation>Sensors</translation>
    </message>
    <message>
        <location line="-86"/>
        <location line="+87"/>
        <source>Automation</source>
        <translation>Automation</translation>
    </message>
    <message>
        <location line="-86"/>
        <location line="+87"/>
        <source>Scenarios</source>
        <translation>Scenarios</translation>
    </message>
    <message>
        <location line="-86"/>
        <location line="+88"/>
        <source>Thermoregulation</source>
        <translation>Thermoregulation</translation>
    </message>
    <message>
        <location line="-87"/>
        <location line="+90"/>
        <source>Sound system</source>
        <translation>Sound system</translation>
    </message>
    <message>
        <location line="-89"/>
        <location line="+87"/>
        <source>Energy data</source>
        <translation>Energy data</translation>
    </message>
    <message>
        <location line="-86"/>
        <location line="+89"/>
        <source>Load management</source>
        <translation>Load management</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>Set the language of the application and the temperature unit that will be displayed</source>
        <translation>Set the language of the application and the temperature unit that will be displayed</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add plant</source>
        <translation>Add plant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Plant</source>
        <translation>Plant</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Remove plant</source>
        <translation>Remove plant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add, remove and set actuators</source>
        <translation>Add, remove and set actuators</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add, remove and set sensors</source>
        <translation>Add, remove and set sensors</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add, remove and set shutters</source>
        <translation>Add, remove and set shutters</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add, remove and set scenarios</source>
        <translation>Add, remove and set scenarios</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add, remove and set temperature probes</source>
        <translation>Add, remove and set temperature probes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add, remove and set energy devices</source>
        <translation>Add, remove and set energy devices</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::EditDelegates::BaseDeviceEditDelegate</name>
    <message>
        <location filename="../tables/BaseDeviceEditDelegate.cpp" line="+123"/>
        <source>Maximum allowed characters count for description is %1. The description you entered will be truncated! </source>
        <translation>Maximum allowed characters count for description is %1. The description you entered will be truncated! </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::EditDelegates::EconomicEvalDelegate</name>
    <message>
        <location filename="../tables/EconomicEvalDelegate.cpp" line="+46"/>
        <source>Tariff</source>
        <translation>Tariff</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::EditDelegates::GatewayEditDelegate</name>
    <message>
        <location filename="../tables/GatewayEditDelegate.cpp" line="+34"/>
        <source>Each number of an IP address is at most 255.</source>
        <translation>Each number of an IP address is at most 255.</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::EditDelegates::SoundSystemEditDelegate</name>
    <message>
        <location filename="../tables/SoundSystemEditDelegate.cpp" line="+49"/>
        <source>Sound system type</source>
        <translation>Sound system type</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>A sound system of type &quot;%1&quot; takes at most %2 sound sources; this gateway has %3. Switching removes the last %4 of them from the project. Switch the sound system?</source>
        <translation>A sound system of type &quot;%1&quot; takes at most %2 sound sources; this gateway has %3. Switching removes the last %4 of them from the project. Switch the sound system?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::EditDelegates::ThermoregCommandEditDelegate</name>
    <message>
        <location filename="../tables/ThermoregCommandEditDelegate.cpp" line="+41"/>
        <source>Address</source>
        <translation>Address</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::EditDelegates::ThermoregTemperatureDelegate</name>
    <message>
        <location filename="../tables/ThermoregTemperatureDelegate.cpp" line="+34"/>
        <source>Step</source>
        <translation>Step</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::EditDelegates::ThermoregulationOffCmdDelegate</name>
    <message>
        <location filename="../tables/ThermoregulationOffCmdDelegate.cpp" line="+47"/>
        <source>OFF command address</source>
        <translation>OFF command address</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::Editors::AddressEditor</name>
    <message>
        <location filename="../tables/AddressEditor.cpp" line="+20"/>
        <location line="+1"/>
        <source>Address</source>
        <translation>Address</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Address fields</source>
        <translation>Address fields</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::Editors::BaseEditorDialog</name>
    <message>
        <location filename="../tables/BaseEditorDialog.cpp" line="+27"/>
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+1"/>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::Editors::CurrencyEvalEditor</name>
    <message>
        <location filename="../tables/CurrencyEvalEditor.cpp" line="+16"/>
        <source>Currency</source>
        <translation>Currency</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::Editors::DeviceTypeEditor</name>
    <message>
        <location filename="../tables/DeviceTypeEditor.cpp" line="+16"/>
        <source>Device type</source>
        <translation>Device type</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::Editors::EconomicEvalEditor</name>
    <message>
        <location filename="../tables/EconomicEvalEditor.cpp" line="+21"/>
        <location line="+1"/>
        <source>Economic evaluation</source>
        <translation>Economic evaluation</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::Editors::GroupsEditor</name>
    <message>
        <location filename="../tables/GroupsEditor.cpp" line="+15"/>
        <location line="+1"/>
        <source>Groups</source>
        <translation>Groups</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::Editors::ScheduledScenarioEditor</name>
    <message>
        <location filename="../tables/ScheduledScenarioEditor.cpp" line="+27"/>
        <location line="+1"/>
        <source>Scheduled scenario</source>
        <translation>Scheduled scenario</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::Editors::SoundSystemEditor</name>
    <message>
        <location filename="../tables/SoundSystemEditor.cpp" line="+34"/>
        <location line="+1"/>
        <source>Sound sources</source>
        <translation>Sound sources</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Sound system type</source>
        <translation>Sound system type</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+73"/>
        <source>Sound source %1</source>
        <translation>Sound source %1</translation>
    </message>
    <message>
        <location line="-49"/>
        <source>Maximum number of sound sources is %1</source>
        <translation>Maximum number of sound sources is %1</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>There is more than one source with address &quot;%1&quot;</source>
        <translation>There is more than one source with address &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::Editors::ThermoregAdvancedEditor</name>
    <message>
        <location filename="../tables/ThermoregAdvancedEditor.cpp" line="+27"/>
        <location line="+1"/>
        <source>Parameters</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Temperature</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fan speed</source>
        <translation>Fan speed</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Swing</source>
        <translation>Swing</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::Editors::ThermoregCommandsEditor</name>
    <message>
        <location filename="../tables/ThermoregCommandsEditor.cpp" line="+31"/>
        <location line="+1"/>
        <source>Commands</source>
        <translation>Commands</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>OFF command</source>
        <translation>OFF command</translation>
    </message>
    <message>
        <location line="+42"/>
        <location line="+43"/>
        <source>Favorite command %1</source>
        <translation>Favorite command %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Maximum number of commands is %1</source>
        <translation>Maximum number of commands is %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Command</source>
        <translation>Command</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::Editors::YesNoEditor</name>
    <message>
        <location filename="../tables/YesNoEditor.cpp" line="+12"/>
        <source>Yes or no</source>
        <translation>Yes or no</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::MainWindow</name>
    <message>
        <location filename="../shell/MainWindow.cpp" line="+270"/>
        <source>Activate: make this project the active configuration, which Sentrel loads at its start (%1)</source>
        <translation>Activate: make this project the active configuration, which Sentrel loads at its start (%1)</translation>
    </message>
    <message>
        <location line="+547"/>
        <source>The project is activated as shown, with its unsaved changes; activation does not save the project file.</source>
        <translation>The project is activated as shown, with its unsaved changes; activation does not save the project file.</translation>
    </message>
    <message>
        <location line="-754"/>
        <source>LanguageName</source>
        <translation>English</translation>
    </message>
    <message>
        <location line="+169"/>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Tools</source>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Info</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+24"/>
        <location line="+1"/>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>&amp;New</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Create a new file</source>
        <translation>Create a new file</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Open...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open an existing file</source>
        <translation>Open an existing file</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Save</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save the document to disk</source>
        <translation>Save the document to disk</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save &amp;As...</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save the document with a new name</source>
        <translation>Save the document with a new name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Import data...</source>
        <translation>&amp;Import data...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Import from .kxz file</source>
        <translation>Import from .kxz file</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E&amp;xit</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Exit the application</source>
        <translation>Exit the application</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load configuration</source>
        <translation>Load configuration</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Load existing configuration</source>
        <translation>Load existing configuration</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Activate</source>
        <translation>Activate</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Activate current configuration</source>
        <translation>Activate current configuration</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brand site</source>
        <translation>Brand site</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open brand site</source>
        <translation>Open brand site</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check for update...</source>
        <translation>Check for update...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Check for update</source>
        <translation>Check for update</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Main tool bar</source>
        <translation>Main tool bar</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Open project</source>
        <translation>Open project</translation>
    </message>
    <message>
        <location line="+48"/>
        <location line="+18"/>
        <source>New project</source>
        <translation>New project</translation>
    </message>
    <message>
        <location line="-16"/>
        <location line="+14"/>
        <source>Default project</source>
        <translation>Default project</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Project: %1</source>
        <translation>Project: %1</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>Current configuration has been changed. Do you want to save it?</source>
        <translation>Current configuration has been changed. Do you want to save it?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Don&apos;t save</source>
        <translation>Don&apos;t save</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+142"/>
        <location line="+54"/>
        <location line="+237"/>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <location line="-290"/>
        <source>Could not open the specified file!</source>
        <translation>Could not open the specified file!</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Open configuration</source>
        <translation>Open configuration</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>Save Configuration</source>
        <translation>Save Configuration</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Could not find active configuration!</source>
        <translation>Could not find active configuration!</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Could not replace current temporary configuration! Running application with administrator privileges might solve the problem.</source>
        <translation>Could not replace current temporary configuration! Running application with administrator privileges might solve the problem.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The active configuration can be read by every user of this computer, the gateways&apos; passwords included.</source>
        <translation>The active configuration can be read by every user of this computer, the gateways&apos; passwords included.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>No configuration to activate!</source>
        <translation>No configuration to activate!</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Activation operation is not allowed when there are errors</source>
        <translation>Activation operation is not allowed when there are errors</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>You are going to overwrite the current active configuration. Do you want to continue?</source>
        <translation>You are going to overwrite the current active configuration. Do you want to continue?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Configuration activated successfully!</source>
        <translation>Configuration activated successfully!</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Could not overwrite previous configuration! Running application with administrator privileges might solve the problem.</source>
        <translation>Could not overwrite previous configuration! Running application with administrator privileges might solve the problem.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="vanished">Open</translation>
    </message>
    <message>
        <location line="-237"/>
        <source>Could not write in the specified file! Running application with administrator privileges might solve the problem.</source>
        <translation>Could not write in the specified file! Running application with administrator privileges might solve the problem.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="vanished">Save As</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::ProjectActivator</name>
    <message>
        <location filename="../shell/ProjectActivator.cpp" line="+60"/>
        <source>Authenticate as superuser/root/administrator user</source>
        <translation>Authenticate as superuser/root/administrator user</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Creating path for the default configuration ...</source>
        <translation>Creating path for the default configuration ...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Copying the default configuration ...</source>
        <translation>Copying the default configuration ...</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::Prompter</name>
    <message>
        <location filename="../common/Prompter.cpp" line="+97"/>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 already exists.
Do you want to replace it?</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::TableModels::AddressTreeModel</name>
    <message>
        <location filename="../tables/AddressTreeModel.cpp" line="+50"/>
        <source>NBS Address</source>
        <translation>NBS Address</translation>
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
        <translation>Level</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Interface address</source>
        <translation>Interface address</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::TableModels::AmplifierAddressModel</name>
    <message>
        <location filename="../tables/AmplifierAddressModel.cpp" line="+30"/>
        <location line="+59"/>
        <source>Multimedia Address</source>
        <translation>Multimedia Address</translation>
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
        <translation>Insert multimedia address (A, PF)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter value of A configurator</source>
        <translation>Enter value of A configurator</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter value of PF configurator</source>
        <translation>Enter value of PF configurator</translation>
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
        <translation>Enter value of A configurator</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PL</source>
        <translation>PL</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enter value of PL configurator</source>
        <translation>Enter value of PL configurator</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enter value of Level configurator</source>
        <translation>Enter value of Level configurator</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Interface address</source>
        <translation>Interface address</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enter value of Interface address configurator</source>
        <translation>Enter value of Interface address configurator</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scenario level</source>
        <translation>Scenario level</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Set scenario level</source>
        <translation>Set scenario level</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scenario number</source>
        <translation>Scenario number</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Set scenario number</source>
        <translation>Set scenario number</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::TableModels::BaseTableModel</name>
    <message>
        <location filename="../tables/BaseTableModel.cpp" line="+79"/>
        <location line="+136"/>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <location line="-135"/>
        <location line="+7"/>
        <location line="+127"/>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <location line="-133"/>
        <source>Address</source>
        <translation>Address</translation>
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
        <translation>Groups</translation>
    </message>
    <message>
        <location line="-134"/>
        <source>Fancoil</source>
        <translation>Fancoil</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Commands/Parameters</source>
        <translation>Commands/Parameters</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Economic evaluation</source>
        <translation>Economic evaluation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Central unit presence</source>
        <translation>Central unit presence</translation>
    </message>
    <message>
        <location line="+124"/>
        <source>NBS Address</source>
        <translation>NBS Address</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Set device address</source>
        <translation>Set device address</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select device type</source>
        <translation>Select device type</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set device description</source>
        <translation>Set device description</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set PUL configurator value</source>
        <translation>Set PUL configurator value</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Set groups that this device belongs to</source>
        <translation>Set groups that this device belongs to</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::TableModels::EconomicEvalTableModel</name>
    <message>
        <location filename="../tables/EconomicEvalTableModel.cpp" line="+136"/>
        <source>Presence</source>
        <translation>Presence</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Set whether economic evaluation will be shown</source>
        <translation>Set whether economic evaluation will be shown</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Currency</source>
        <translation>Currency</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Set the currency</source>
        <translation>Set the currency</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tariff</source>
        <translation>Tariff</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Set the tariff</source>
        <translation>Set the tariff</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::TableModels::EnergyTableModel</name>
    <message>
        <location filename="../tables/EnergyTableModel.cpp" line="+54"/>
        <source>Family</source>
        <translation>Family</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::TableModels::GatewayTreeModel</name>
    <message>
        <location filename="../tables/GatewayTreeModel.cpp" line="+78"/>
        <location line="+134"/>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <location line="-133"/>
        <location line="+135"/>
        <source>Address type</source>
        <translation>Address type</translation>
    </message>
    <message>
        <location line="-134"/>
        <location line="+137"/>
        <source>IP Address</source>
        <translation>IP Address</translation>
    </message>
    <message>
        <location line="-136"/>
        <location line="+138"/>
        <source>Univocal Code</source>
        <translation>Univocal Code</translation>
    </message>
    <message>
        <location line="-137"/>
        <location line="+139"/>
        <source>QUORIN Password</source>
        <translation>QUORIN Password</translation>
    </message>
    <message>
        <location line="-138"/>
        <location line="+142"/>
        <source>Viewer</source>
        <translation>Viewer</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Set the name of the plant</source>
        <translation>Set the name of the plant</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Choose between static and dynamic (UPnP) IP address </source>
        <translation>Choose between static and dynamic (UPnP) IP address </translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Set IP address of WebServer</source>
        <translation> Set IP address of WebServer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Set Univocal Code of WebServer</source>
        <translation>Set Univocal Code of WebServer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Set Quorinet password. It must be 5 to 9 characters long. Only digits are allowed.</source>
        <translation>Set Quorinet password. It must be 5 to 9 characters long. Only digits are allowed.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Set whether WebServer will be visible in the application</source>
        <translation>Set whether WebServer will be visible in the application</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::TableModels::GenParametersModel</name>
    <message>
        <location filename="../tables/GenParametersModel.cpp" line="+29"/>
        <location line="+93"/>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <location line="-91"/>
        <location line="+93"/>
        <source>Temperature</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Set the language of the application</source>
        <translation>Set the language of the application</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Set the temperature unit that will be displayed</source>
        <translation>Set the temperature unit that will be displayed</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::TableModels::ScenarioAddressTableModel</name>
    <message>
        <location filename="../tables/ScenarioAddressTableModel.cpp" line="+41"/>
        <source>Scenario command</source>
        <translation>Scenario command</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Scenario number</source>
        <translation>Scenario number</translation>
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
        <translation>Level</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interface address</source>
        <translation>Interface address</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::TableModels::ScenarioItemModel</name>
    <message>
        <location filename="../tables/ScenarioItemModel.cpp" line="+178"/>
        <source>Presence</source>
        <translation>Presence</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Set whether scenario is available</source>
        <translation>Set whether scenario is available</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Command type</source>
        <translation>Command type</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Set the command type</source>
        <translation>Set the command type</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Address</source>
        <translation>Address</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Set the NBS Address</source>
        <translation>Set the NBS Address</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Button number</source>
        <translation>Button number</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::TableModels::ScenarioPlusAddressModel</name>
    <message>
        <location filename="../tables/ScenarioPlusAddressModel.cpp" line="+38"/>
        <source>Scenario PLUS command</source>
        <translation>Scenario PLUS command</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+31"/>
        <source>Address</source>
        <translation>Address</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Set the address of the Scenario PLUS</source>
        <translation>Set the address of the Scenario PLUS</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::TableModels::ScenariosTableModel</name>
    <message>
        <location filename="../tables/ScenariosTableModel.cpp" line="+42"/>
        <source>Parameters</source>
        <translation>Parameters</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::TableModels::ScheduledCENAddressModel</name>
    <message>
        <location filename="../tables/ScheduledCENAddressModel.cpp" line="+40"/>
        <source>CEN command address</source>
        <translation>CEN command address</translation>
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
        <translation>Level</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interface address</source>
        <translation>Interface address</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::TableModels::SoundSourceDeviceModel</name>
    <message>
        <location filename="../tables/SoundSourceDeviceModel.cpp" line="+140"/>
        <source>Address</source>
        <translation>Address</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Assign an address to the sound source</source>
        <translation>Assign an address to the sound source</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Set the description of the sound source</source>
        <translation>Set the description of the sound source</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Choose the proper source type</source>
        <translation>Choose the proper source type</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::TableModels::SoundSystemModel</name>
    <message>
        <location filename="../tables/SoundSystemModel.cpp" line="+38"/>
        <location line="+18"/>
        <location line="+139"/>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <location line="-155"/>
        <location line="+17"/>
        <location line="+139"/>
        <source>Sources</source>
        <translation>Sources</translation>
    </message>
    <message>
        <location line="-45"/>
        <source>No source configured</source>
        <translation>No source configured</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 source(s) configured</source>
        <translation>%1 source(s) configured</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Set the type of the sound system</source>
        <translation>Set the type of the sound system</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set the sources of the sound system</source>
        <translation>Set the sources of the sound system</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::TableModels::TempSensorExtAddressModel</name>
    <message>
        <location filename="../tables/TempSensorExtAddressModel.cpp" line="+31"/>
        <source>NBS Address</source>
        <translation>NBS Address</translation>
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
        <translation>Enter value of N configurator</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::TableModels::TempSensorNAddressModel</name>
    <message>
        <location filename="../tables/TempSensorNAddressModel.cpp" line="+27"/>
        <source>NBS Address</source>
        <translation>NBS Address</translation>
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
        <translation>Enter value of ZA configurator</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter value of ZB configurator</source>
        <translation>Enter value of ZB configurator</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::TableModels::ThermoregFanModel</name>
    <message>
        <location filename="../tables/ThermoregFanModel.cpp" line="+34"/>
        <source>Automatic</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High</source>
        <translation>High</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low</source>
        <translation>Low</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Silent</source>
        <translation>Silent</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::TableModels::ThermoregModeModel</name>
    <message>
        <location filename="../tables/ThermoregModeModel.cpp" line="+35"/>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Automatic</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cooling</source>
        <translation>Cooling</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heating</source>
        <translation>Heating</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dry</source>
        <translation>Dry</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fan</source>
        <translation>Fan</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::TableModels::ThermoregNotControlledAddrModel</name>
    <message>
        <location filename="../tables/ThermoregNotControlledAddrModel.cpp" line="+17"/>
        <source>Slave</source>
        <translation>Slave</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>NBS Address</source>
        <translation>NBS Address</translation>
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
        <translation>Enter value of ZA configurator</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter value of ZB configurator</source>
        <translation>Enter value of ZB configurator</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter value of %1 configurator</source>
        <translation>Enter value of %1 configurator</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::TableModels::ThermoregSwingModel</name>
    <message>
        <location filename="../tables/ThermoregSwingModel.cpp" line="+24"/>
        <source>Presence</source>
        <translation>Presence</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>On</source>
        <translation>On</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Off</source>
        <translation>Off</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::TableModels::ThermoregTemperatureEditModel</name>
    <message>
        <location filename="../tables/ThermoregTemperatureEditModel.cpp" line="+45"/>
        <source>Min (%1C)</source>
        <translation>Min (%1C)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Max (%1C)</source>
        <translation>Max (%1C)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Step</source>
        <translation>Step</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Set the mininum allowed temperature</source>
        <translation>Set the mininum allowed temperature</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set the maximum allowed temperature</source>
        <translation>Set the maximum allowed temperature</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set temperature change step</source>
        <translation>Set temperature change step</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::TableModels::ThermoregulationCommandModel</name>
    <message>
        <location filename="../tables/ThermoregulationCommandModel.cpp" line="+62"/>
        <location line="+54"/>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <location line="-52"/>
        <location line="+54"/>
        <source>Address</source>
        <translation>Address</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Set the description of the command</source>
        <translation>Set the description of the command</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Assign an address to the command</source>
        <translation>Assign an address to the command</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::TableModels::ThermoregulationOffCmdModel</name>
    <message>
        <location filename="../tables/ThermoregulationOffCmdModel.cpp" line="+55"/>
        <location line="+73"/>
        <source>Show OFF command</source>
        <translation>Show OFF command</translation>
    </message>
    <message>
        <location line="-71"/>
        <location line="+73"/>
        <source>OFF command address</source>
        <translation>OFF command address</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::TableModels::ThermoregulationTableModel</name>
    <message>
        <location filename="../tables/ThermoregulationTableModel.cpp" line="+75"/>
        <source>%1 command(s) configured</source>
        <translation>%1 command(s) configured</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Min - %1, Max - %2, Step - %3</source>
        <translation>Min - %1, Max - %2, Step - %3</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../shell/AdminConfigurator.cpp" line="-182"/>
        <source>Actuator</source>
        <translation>Actuator</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sensor</source>
        <translation>Sensor</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Shutter</source>
        <translation>Shutter</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Scenario</source>
        <translation>Scenario</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Probe</source>
        <translation>Probe</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Amplifier</source>
        <translation>Amplifier</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Interface</source>
        <translation>Interface</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Load</source>
        <translation>Load</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>WebServer</source>
        <translation>WebServer</translation>
    </message>
    <message>
        <location filename="../tables/GroupsEditor.cpp" line="+6"/>
        <source>Group </source>
        <translation>Group </translation>
    </message>
    <message>
        <location filename="../tables/EconomicEvalTableModel.cpp" line="-72"/>
        <location filename="../tables/ScenarioItemModel.cpp" line="-120"/>
        <source>Presence</source>
        <translation>Presence</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Currency</source>
        <translation>Currency</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tariff</source>
        <translation>Tariff</translation>
    </message>
    <message>
        <location filename="../tables/ScenarioItemEditDelegate.cpp" line="+28"/>
        <location filename="../tables/ScenarioItemModel.cpp" line="+10"/>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../tables/ScenarioItemModel.cpp" line="+0"/>
        <source>Yes</source>
        <translation>Yes</translation>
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
        <translation>Command type</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../tables/SoundSourceDeviceModel.cpp" line="-88"/>
        <source>Address</source>
        <translation>Address</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Button number</source>
        <translation>Button number</translation>
    </message>
    <message>
        <location filename="../tables/ScheduledScenarioEditor.cpp" line="+2"/>
        <source>Enable</source>
        <translation>Enable</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disable</source>
        <translation>Disable</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <location filename="../tables/SoundSourceDeviceModel.cpp" line="+1"/>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <location filename="../tables/SoundSourceEditDelegate.cpp" line="+73"/>
        <location filename="../tables/SoundSystemEditor.cpp" line="-72"/>
        <source>Sound source</source>
        <translation>Sound source</translation>
    </message>
</context>
</TS>
